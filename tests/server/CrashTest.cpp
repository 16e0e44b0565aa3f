// The server program itself: killed with -9 in the middle of a burst of gold changes, it loses
// none it confirmed; given a damaged store, it says so and stops.
#include "ServerFixture.h"

#include "server/SqliteStore.h"
#include "server/Wire.h"
#include "support/ServerProgram.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using servertest::kClientSalt;
using servertest::parseJson;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Signs and sends a form. The token covers the values alone, joined in field order with no
// separator: nickname burst, mac 00aa and os android give "burst00aaandroid". Values go into the
// body unescaped, so pass none containing "&", "=", "+" or "%". No answer, or a status other than
// 200, yields an empty string.
std::string post(httplib::Client& client, const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body, input;
    for (const auto& [name, value] : fields) {
        body += (body.empty() ? "" : "&") + name + "=" + value;
        input += value;
    }
    body += "&token=" + korvath::server::token(input, kClientSalt);
    const auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    return result && result->status == 200 ? result->body : std::string{};
}

}  // namespace

TEST(ServerProgram, KilledDuringABurstOfGoldChangesItKeepsEveryConfirmedOne) {
    testsupport::TempDir folder;
    const std::string db = folder.path() + "server.db", log = folder.path() + "server.log";
    std::string uid;
    {
        // Registers the player in a program of its own, which is killed before the rounds begin;
        // they all reopen the same database.
        testsupport::ServerProgram program(KORVATH_SERVER_PROGRAM, db, log, kClientSalt);
        ASSERT_GT(program.port(), 0) << program.log();
        httplib::Client client("127.0.0.1", program.port());
        uid = std::to_string(parseJson(post(client, "/game.php?m=User&a=newgame",
                                        {{"nickname", "burst"}, {"mac", "00aa"}, {"os", "android"}}))["info"]["uid"].asUInt());
        // asUInt() turns a missing uid into 0, so "0" means the registration gave no player.
        ASSERT_NE(uid, "0");
        program.kill9();
    }
    // The fixed seed repeats the same sequence of delays on each run, though thread timing still
    // varies.
    std::mt19937 random(29);
    // These totals live outside the loop because the stored gold also carries over from round to
    // round. The running serial likewise keeps purpose texts unique across restarts.
    std::atomic<long long> confirmed{0}, sent{0};
    std::atomic<int> serial{0};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        testsupport::ServerProgram program(KORVATH_SERVER_PROGRAM, db, log, kClientSalt);
        ASSERT_GT(program.port(), 0) << program.log();
        std::atomic<bool> stop{false};
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            writers.emplace_back([&] {
                httplib::Client client("127.0.0.1", program.port());
                // Short timeouts let a writer whose server has just been killed give up and see
                // the stop flag, so the joins below finish.
                client.set_connection_timeout(1, 0);
                client.set_read_timeout(1, 0);
                while (!stop) {
                    // Each change its own purpose text, so none is a repeat of another.
                    const std::string ps = "pay#" + std::to_string(serial++);
                    // Counted before the request, whereas confirmed grows only after a good reply.
                    // A change caught by the kill may or may not be stored: with 180 sent and 120
                    // confirmed, both 120 and 180 are correct.
                    sent += 60;
                    const Json::Value reply = parseJson(post(client, "/game.php?m=Money&a=index",
                                                         {{"uid", uid}, {"type", "1"}, {"change", "60"}, {"mac", "00aa"},
                                                          {"ps", ps}, {"time", std::to_string(std::time(nullptr))}}));
                    if (reply["status"].asInt() == 1) confirmed += 60;
                }
            });
        }
        // Lets the burst run for 40 to 119 ms, so the kill falls at a different moment from round
        // to round.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + random() % 80));
        // The kill comes before the stop flag, so the writers are still sending when the server
        // dies. Stopping them first would leave it idle.
        program.kill9();
        stop = true;
        // The totals are final only once all writers have ended; the threads also use this round's
        // locals by reference, so they must not outlive it.
        for (std::thread& writer : writers) writer.join();
        // Reads the file directly with no server running. The temporary store is gone by the end
        // of this statement, before the next round opens the database.
        const std::uint32_t stored = korvath::server::SqliteStore(db).document()["players"][uid]["gold"].asUInt();
        EXPECT_GE(stored, confirmed.load());
        EXPECT_LE(stored, sent.load());
    }
    // Without this, rounds in which nothing was ever confirmed would pass with nothing tested.
    EXPECT_GT(confirmed.load(), 0);
}

TEST(ServerProgram, ADamagedStoreStopsItWithAMessageAndIsLeftAsItWas) {
    testsupport::TempDir folder;
    const std::string db = folder.path() + "server.db", log = folder.path() + "server.log";
    // The block below closes the stream, so all 5000 bytes are written out before the server
    // starts.
    const std::string damaged(5000, '\x7f');
    { std::ofstream(db, std::ios::binary) << damaged; }
    testsupport::ServerProgram program(KORVATH_SERVER_PROGRAM, db, log, kClientSalt);
    // The server must end with status 1 without having offered a port.
    EXPECT_EQ(program.port(), 0);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_NE(program.log().find("damaged"), std::string::npos) << program.log();
    // A byte-for-byte comparison shows that the server neither repaired nor replaced the file.
    EXPECT_EQ(readAll(db), damaged);
}
