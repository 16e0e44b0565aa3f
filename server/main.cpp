// korvath-server: the local game server as a program.
//   korvath-server [--host 127.0.0.1] [--port 18650] [--state FILE] [--lists DIR] [--quiet]
// The salts come from the game's settings (and their environment overrides), never the command line.
#include "app/GameSettings.h"
#include "server/GameServer.h"
#include "server/LocalZone.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

int usage() {
    std::fprintf(stderr, "usage: korvath-server [--host H] [--port N] [--state FILE] [--lists DIR] [--quiet]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = 18650;
    korvath::server::ServerOptions options;
    options.stateFile = "korvath-server-state.json";
    options.listDir = std::filesystem::canonical("/proc/self/exe").parent_path() / "korvath";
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
        } else if (arg == "--state" && hasValue) {
            options.stateFile = argv[++i];
        } else if (arg == "--lists" && hasValue) {
            options.listDir = argv[++i];
        } else if (arg == "--quiet") {
            options.logRequests = false;
        } else {
            return usage();
        }
    }
    options.api.clientSalt = GameSettings::get(Setting::ClientSalt);
    options.api.serverSalt = GameSettings::get(Setting::ServerSalt);
    // The game on this machine dates its calendar in the system's zone; so must its server.
    options.api.utcOffsetMinutes = korvath::server::SystemUtcOffsetMinutes(std::time(nullptr));

    korvath::server::GameServer server(std::move(options));
    const int bound = server.start(host, port);
    if (bound < 0) {
        std::fprintf(stderr, "korvath-server: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    std::fprintf(stderr, "korvath-server: listening on %s:%d\n", host.c_str(), bound);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!g_stop) ::pause();
    server.stop();
    return 0;
}
