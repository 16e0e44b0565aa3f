// The local game server started in this process on a free loopback port, with the game's
// salts, its store in a temporary folder and the shipped lists; the engine's HTTP client
// talks to it over libcurl and the server link and the list base point at it.
#pragma once

#include "server/GameServer.h"
#include "support/TempDir.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

// A lottery draw of a player's as the server keeps it.
struct LotteryDraw {
    unsigned id;
    int prize;
    int obj;
    int addrinfo = 0;
};

class LocalServer {
public:
    // Seconds since 1970 of the server's pinned clock (2026-01-01 00:00 UTC, the harness's start).
    static constexpr std::int64_t kStartTime = 1767225600;

    LocalServer();
    ~LocalServer();

    korvath::server::GameServer& server() { return *m_server; }
    // Adds a player on the server (as a registration would) and makes it the profile's player.
    std::uint32_t addPlayer(const std::string& nickname, std::uint32_t gold);
    Json::Value player(std::uint32_t uid) const;
    // The player's registered device becomes the one the game reports now (once its host has
    // booted): the server takes gold changes from the registered device only.
    void useGameDevice(std::uint32_t uid);
    // The player's lottery chances and draws on the server (all drawn 2026-01-01 08:00, unclaimed).
    void giveDraws(std::uint32_t uid, int chances, const std::vector<LotteryDraw>& draws);
    // How many requests for "Module/action" the server received.
    int sent(const std::string& action) const;
    // Moves the server's clock.
    void setNow(std::int64_t seconds) { *m_now = seconds; }

    // Delivers replies on this (the main) thread until `done` holds; false after the timeout.
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Delivers every reply of the requests in flight.
    static void settle();

private:
    testsupport::TempDir m_folder;
    std::shared_ptr<std::int64_t> m_now;
    std::unique_ptr<korvath::server::GameServer> m_server;
};

}  // namespace nettest
