// A server on a free loopback port with fixed salts, a pinned clock and its store in a
// temporary folder, and a client that signs requests as the game does.
#pragma once

#include "server/GameServer.h"
#include "server/JsonText.h"
#include "support/TempDir.h"

#include <httplib.h>
#include <json/value.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace servertest {

constexpr const char* kClientSalt = "cSalt0001";
constexpr const char* kServerSalt = "sSalt0002";
constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00 UTC, 08:00 in the players' zone

using korvath::server::parseJson;

struct Field {
    std::string name;
    std::string value;
};

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override { startServer(); }
    void TearDown() override {
        if (server) server->stop();
    }

    void startServer();
    // POSTs the fields (percent-encoded) to game.php?m=..&a=..; the token, when `signedFields`
    // is not empty, is the MD5 of those fields' raw values with the client salt.
    httplib::Result post(const std::string& module, const std::string& action, const std::vector<Field>& fields,
                         const std::vector<std::string>& signedFields);
    Json::Value call(const std::string& module, const std::string& action, const std::vector<Field>& fields,
                     const std::vector<std::string>& signedFields);
    // Registers a player and returns its uid.
    std::uint32_t registerPlayer(const std::string& nickname, const std::string& mac = "00aa");
    Json::Value changeGold(std::uint32_t uid, int change, const std::string& ps, std::int64_t time = kNow);
    // The player's gold as the server has stored it.
    std::uint32_t storedGold(std::uint32_t uid) const;
    static std::string proof(const std::string& input) ;

    testsupport::TempDir folder;
    std::string dbFile;
    std::int64_t now = kNow;
    std::function<std::tm(std::int64_t)> localTime;  // empty: the fixed zone
    std::optional<std::uint64_t> seedOption = 1;
    std::unique_ptr<korvath::server::GameServer> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace servertest
