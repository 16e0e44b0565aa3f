// korvath-server: the local game server as a program.
//   korvath-server [--host 127.0.0.1] [--port 18650] [--db FILE] [--lists DIR] [--seed N] [--record] [--quiet]
// The store defaults to server.db in the game's writable folder. The salts come from the game's
// settings (and their environment overrides), never the command line.
#include "app/GameSettings.h"
#include "server/GameServer.h"
#include "server/LocalZone.h"
#include "server/SqliteStore.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

int usage() {
    std::fprintf(stderr, "usage: korvath-server [--host H] [--port N] [--db FILE] [--lists DIR] [--seed N] [--record] "
                         "[--quiet]\n");
    return 2;
}

// The game's writable folder on this machine, as the desktop host reckons it.
std::filesystem::path gameDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "korvath";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/korvath";
    return ".";
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = 18650;
    korvath::server::ServerOptions options;
    options.listDir = std::filesystem::canonical("/proc/self/exe").parent_path() / "korvath";
    // A run that names no seed draws its lottery and ids from the system's generator.
    options.api.seed.reset();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--host" && hasValue) {
            host = argv[++i];
        } else if (arg == "--port" && hasValue) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > 65535) return usage();
            port = static_cast<int>(value);
        } else if (arg == "--db" && hasValue) {
            options.dbFile = argv[++i];
        } else if (arg == "--lists" && hasValue) {
            options.listDir = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            char* end = nullptr;
            const unsigned long long value = std::strtoull(argv[++i], &end, 10);
            if (*end != '\0') return usage();
            options.api.seed = value;
        } else if (arg == "--record") {
            options.recordRequests = true;
        } else if (arg == "--quiet") {
            options.logRequests = false;
        } else {
            return usage();
        }
    }
    if (options.dbFile.empty()) {
        const std::filesystem::path folder = gameDataFolder();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        options.dbFile = folder / "server.db";
    }
    options.api.clientSalt = GameSettings::get(Setting::ClientSalt);
    options.api.serverSalt = GameSettings::get(Setting::ServerSalt);
    // The game on this machine dates its calendar in the system's zone; so must its server.
    options.api.localTime = korvath::server::SystemLocalTime;

    std::unique_ptr<korvath::server::GameServer> server;
    try {
        server = std::make_unique<korvath::server::GameServer>(std::move(options));
    } catch (const korvath::server::StoreError& error) {
        std::fprintf(stderr, "korvath-server: %s\n", error.what());
        return 1;
    }
    const int bound = server->start(host, port);
    if (bound < 0) {
        std::fprintf(stderr, "korvath-server: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    std::fprintf(stderr, "korvath-server: listening on %s:%d\n", host.c_str(), bound);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!g_stop) ::pause();
    server->stop();
    return 0;
}
