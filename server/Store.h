// Where the server's records live. Each request runs in one transaction: begin, the reads and
// writes of its handler, then commit (or rollback when it was refused). The records are handed
// over in the layout the handlers work on: a player is one JSON object holding its sign-ins,
// draws, orders, war awards and invitation claims. A second backend (a database shared by
// several server processes) would implement this same interface.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvath::server {

struct RankLine {
    std::uint32_t uid;
    std::string nickname;
    std::uint32_t bestScore;
};

struct WinLine {
    std::string nickname;
    int prize;
};

class Store {
public:
    virtual ~Store() = default;

    // False when the transaction cannot start or its changes cannot be made lasting; the store
    // then holds nothing of it.
    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual void rollback() = 0;

    virtual std::optional<Json::Value> player(std::uint32_t uid) = 0;
    virtual std::optional<std::uint32_t> uidByNickname(const std::string& nickname) = 0;
    // The owner of a lottery draw.
    virtual std::optional<std::uint32_t> drawOwner(std::uint32_t drawId) = 0;
    virtual bool orderExists(const std::string& orderId) = 0;
    // The uid the next new player gets; each is handed out once, ever.
    virtual std::uint32_t takeUid() = 0;
    // Writes a player whose record was `before` (null: a new player) and is now `after`.
    virtual bool savePlayer(const Json::Value& before, const Json::Value& after) = 0;
    virtual bool addWin(const WinLine& win) = 0;

    // Players by best score (ties by uid), from the 0-based `offset`.
    virtual std::vector<RankLine> rank(int offset, int count) = 0;
    // The latest wins, newest first.
    virtual std::vector<WinLine> latestWins(int count) = 0;

    // Every record in one document, as the state file of earlier versions held it (tests).
    virtual Json::Value document() = 0;
};

}  // namespace korvath::server
