/*
 * Runs the real game server inside the test process and points the game's network code at it. The
 * constructor starts the server, then sets the HTTP transport, the server link and the list
 * address, which are global to the process; the destructor waits for open requests before it takes
 * the server away. Tests prepare players and draws by editing the server's state directly, without
 * a request. Replies arrive only while a test pumps them on its own thread, through `pumpUntil` or
 * `settle`.
 */
#include "game/net/LocalServer.h"

#include "app/GameSettings.h"
#include "engine/curl/CurlHttpTransport.h"
#include "engine/HttpClient.h"
#include "engine/MainThread.h"
#include "net/DeviceInfoDelegate.h"
#include "net/JLoader.h"
#include "net/MsgReqRes.h"
#include "vo/ConfigData.h"
#include "support/ServerDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace nettest {

LocalServer::LocalServer() : m_now(std::make_shared<std::int64_t>(kStartTime)) {
    korvath::server::ServerOptions options;
    options.dbFile = m_folder.path() + "server.db";
    options.recordRequests = true;
    options.listDir = std::string(KORVATH_SOURCE_TREE) + "/content/lists";
    options.api.clientSalt = GameSettings::get(Setting::ClientSalt);
    options.api.serverSalt = GameSettings::get(Setting::ServerSalt);
    // The lambda shares ownership of the clock value, so a later `setNow` is seen by the running
    // server at its next look.
    options.api.now = [now = m_now] { return *now; };
    options.logRequests = false;
    m_server = std::make_unique<korvath::server::GameServer>(std::move(options));
    // The server has to be started before its base addresses are read below, as it listens on a
    // free port.
    EXPECT_GT(m_server->start(), 0);
    engine::HttpClient::getInstance().setTransport(std::make_shared<engine::CurlHttpTransport>());
    MsgReqRes::GetInstance()->SetUrlHead(m_server->gameBaseUrl());
    setenv(std::string(GameSettings::environmentName(Setting::ListServerBaseUrl)).c_str(),
           m_server->listBaseUrl().c_str(), 1);
}

LocalServer::~LocalServer() {
    // Open requests are finished while the server can still answer them and the transport is still
    // in place.
    settle();
    m_server->stop();
    engine::HttpClient::getInstance().setTransport(nullptr);
    unsetenv(std::string(GameSettings::environmentName(Setting::ListServerBaseUrl)).c_str());
}

std::uint32_t LocalServer::addPlayer(const std::string& nickname, std::uint32_t gold) {
    std::uint32_t uid = 0;
    m_server->editState([&](korvath::server::ServerState& state) {
        uid = state.addPlayer(nickname, DeviceInfoDelegate::GetMacAddress(), gold);
    });
    // The profile takes the number the server just gave out, so that the game's requests name this
    // player.
    ConfigData::GetInstance()->setUID(uid);
    return uid;
}

Json::Value LocalServer::player(std::uint32_t uid) const {
    return m_server->stateSnapshot()["players"][std::to_string(uid)];
}

void LocalServer::useGameDevice(std::uint32_t uid) {
    m_server->editState([uid](korvath::server::ServerState& state) {
        (*state.player(uid))["mac"] = DeviceInfoDelegate::GetMacAddress();
    });
}

void LocalServer::giveDraws(std::uint32_t uid, int chances, const std::vector<LotteryDraw>& draws) {
    m_server->editState([&](korvath::server::ServerState& state) {
        Json::Value& player = *state.player(uid);
        player["chances"] = chances;
        // Starts from an empty array, so a second call replaces the earlier draws instead of
        // adding to them.
        player["draws"] = Json::Value(Json::arrayValue);
        for (const LotteryDraw& d : draws)
            player["draws"].append(testsupport::ServerDraw(d.id, "2026-01-01 08:00:00", d.prize, d.obj, d.addrinfo));
    });
}

int LocalServer::sent(const std::string& action) const {
    const auto requests = m_server->requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const auto& r) { return r.module + "/" + r.action == action; }));
}

bool LocalServer::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so one that already holds returns true without
    // delivering anything.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Waits at most 20 ms for a reply, then runs what is queued for the main thread, so the
        // condition is looked at again soon.
        engine::HttpClient::getInstance().waitForReplies(1, std::chrono::milliseconds(20));
        engine::MainThread::drain();
    }
    return true;
}

// Quiet means both counts are zero: a reply that has left the network may still be queued, and
// handling it may send the next request. After ten seconds it returns in any case, without
// reporting it.
void LocalServer::settle() {
    // Replies can send further requests (a time reply sends the signed request): drain until quiet.
    pumpUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0 && engine::MainThread::pending() == 0; },
              std::chrono::seconds(10));
}

}  // namespace nettest
