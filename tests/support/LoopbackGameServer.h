// The local game server started in this process on a free loopback port, with the game's salts,
// its state in a test's folder and the shipped lists (or a folder of the test's own); the game's
// base-URL settings point at it until it goes. For suites that run the desktop host against it
// (link korvath_server).
#pragma once

#include "app/GameSettings.h"
#include "server/GameServer.h"
#include "server/LocalZone.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace testsupport {

class LoopbackGameServer {
public:
    LoopbackGameServer(const std::string& dbFile, const std::string& listFolder) {
        korvath::server::ServerOptions options;
        options.dbFile = dbFile;
        options.listDir = listFolder;
        options.api.clientSalt = GameSettings::get(Setting::ClientSalt);
        options.api.serverSalt = GameSettings::get(Setting::ServerSalt);
        // The desktop host dates its calendar in the system's zone, as the server program does.
        options.api.localTime = korvath::server::SystemLocalTime;
        options.logRequests = false;
        m_server = std::make_unique<korvath::server::GameServer>(std::move(options));
        m_port = m_server->start();
        if (m_port <= 0) return;
        setenv(variable(Setting::GameServerBaseUrl).c_str(), m_server->gameBaseUrl().c_str(), 1);
        setenv(variable(Setting::ListServerBaseUrl).c_str(), m_server->listBaseUrl().c_str(), 1);
    }
    ~LoopbackGameServer() {
        m_server->stop();
        unsetenv(variable(Setting::GameServerBaseUrl).c_str());
        unsetenv(variable(Setting::ListServerBaseUrl).c_str());
    }
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    // The port it listens on; not above 0 when it could not start.
    int port() const { return m_port; }
    korvath::server::GameServer& server() { return *m_server; }

private:
    static std::string variable(Setting setting) { return std::string(GameSettings::environmentName(setting)); }

    std::unique_ptr<korvath::server::GameServer> m_server;
    int m_port = 0;
};

}  // namespace testsupport
