// korvath-server under load: a store holding N players, then 50 clients on loopback, each on a
// new connection per request as the game's client makes them, half signed gold changes and half
// ranking reads. Prints the throughput, the latency percentiles and the program's peak memory.
//   bench_server [players...]   (default: 100 10000 100000)
#include "server/GameServer.h"
#include "server/Wire.h"
#include "support/ServerProgram.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Signs the clients' requests and is also handed to the program, so both sides compute tokens from
// the same salt.
constexpr const char* kSalt = "benchSalt";
// 50 clients with 400 requests each make 20000 requests per store size.
constexpr int kClients = 50;
constexpr int kRequestsPerClient = 400;

using Clock = std::chrono::steady_clock;

// A store with `players` players (random best scores); the first kClients are the bench's.
void fillStore(const std::filesystem::path& db, int players) {
    // This in-process server is gone when the function returns, before run() starts the program on
    // the same file.
    korvath::server::ServerOptions options;
    options.dbFile = db;
    options.logRequests = false;
    korvath::server::GameServer server(options);
    // Seeding with the player count gives a store of the same size the same scores, 0..99999, in
    // each run.
    std::mt19937 random(players);
    server.editState([&](korvath::server::ServerState& state) {
        for (int i = 0; i < players; ++i) {
            // The order of adding matters: run() has client c sign in as uid 1001 + c with "mac" +
            // c, so the first players must get consecutive uids from 1001.
            const std::uint32_t uid = state.addPlayer("p" + std::to_string(i), "mac" + std::to_string(i), 1000000);
            (*state.player(uid))["bestScore"] = static_cast<unsigned>(random() % 100000);
        }
    });
}

// The program's peak resident memory (VmHWM), in MiB.
double peakMiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // The figure after the six characters of the label is in kB: "VmHWM: 51200 kB" gives 50 MiB.
    // Without such a line, as when the process has gone, the result is 0.
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// The token covers the values alone, joined in field order: uid=1001 and type=1 are signed as
// "10011". Reordering the fields therefore changes the token.
std::string signedBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body, input;
    for (const auto& [name, value] : fields) {
        body += (body.empty() ? "" : "&") + name + "=" + value;
        input += value;
    }
    return body + "&token=" + korvath::server::token(input, kSalt);
}

void run(int players) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench_server." + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path db = folder / "server.db";
    fillStore(db, players);
    testsupport::ServerProgram program(KORVATH_SERVER_PROGRAM, db, folder / "server.log", kSalt);
    if (program.port() == 0) {
        std::fprintf(stderr, "bench_server: the program did not start: %s\n", program.log().c_str());
        std::exit(1);
    }
    // One list per client lets the threads record without a lock; the failure count is shared
    // between them and so is atomic.
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<int> failures{0};
    const auto started = Clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        // The client number is copied because the loop goes on changing it. The rest is captured
        // by reference, which holds because the threads are joined before these locals end.
        clients.emplace_back([&, c] {
            const std::string uid = std::to_string(1001 + c), mac = "mac" + std::to_string(c);
            for (int i = 0; i < kRequestsPerClient; ++i) {
                const std::string time = std::to_string(std::time(nullptr));
                std::string path, body;
                if (i % 2 == 0) {
                    // Of every four requests, i = 0 pays in 60, i = 2 spends 1 and the odd ones
                    // read the ranking. Paying comes first, so the bench's own spending stays
                    // covered. The number in "ps" differs for each of a client's changes.
                    const bool pay = i % 4 == 0;
                    path = "/game.php?m=Money&a=index";
                    body = signedBody({{"uid", uid}, {"type", "1"}, {"change", pay ? "60" : "-1"}, {"mac", mac},
                                       {"ps", (pay ? "pay#" : "buy#silver#") + std::to_string(i)}, {"time", time}});
                } else {
                    path = "/game.php?m=Rank&a=GetRank";
                    body = signedBody({{"uid", uid}, {"rank", "endlessScore"}, {"value", std::to_string(i)}, {"start", "1"},
                                       {"end", "10"}, {"time", time}});
                }
                // Constructing the client does not connect yet; Post does, so the latency includes
                // opening the connection.
                httplib::Client client("127.0.0.1", program.port());
                const auto sent = Clock::now();
                const auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
                latencies[static_cast<std::size_t>(c)].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                // No answer, another HTTP status or a body without the success mark counts as a
                // failure. Its time still enters the percentiles.
                if (!result || result->status != 200 || result->body.find("\"status\":1") == std::string::npos) ++failures;
            }
        });
    }
    for (std::thread& client : clients) client.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::vector<double> all;
    for (const auto& list : latencies) all.insert(all.end(), list.begin(), list.end());
    std::sort(all.begin(), all.end());
    // The index is rounded down: with 20000 sorted latencies, 0.99 * 19999 picks element 19799.
    const auto at = [&](double share) { return all[static_cast<std::size_t>(share * static_cast<double>(all.size() - 1))]; };
    // Has to be read before terminate(), while the process still has its entry under /proc.
    const double peak = peakMiB(program.pid());
    program.terminate();
    std::printf("%7d players  %6zu requests  %7.0f requests/s  p50 %6.2f ms  p99 %6.2f ms  peak %6.1f MiB  failed %d\n",
                players, all.size(), static_cast<double>(all.size()) / seconds, at(0.50), at(0.99), peak, failures.load());
    std::fflush(stdout);
    std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100, 10000, 100000};
    // Raised to at least 50 so that each client has a player; an argument of 10, or one that is no
    // number, runs with 50.
    for (int players : sizes) run(std::max(players, kClients));
    return 0;
}
