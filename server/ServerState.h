// The records one request works on, in the layout the handlers use: {"players": {uid: record},
// "wins": [...]}. Players are read from the store when first asked for; flush() writes back what
// changed (a request that changes nothing writes nothing). Tests may load every record and
// edit the document as they like.
#pragma once

#include "server/Store.h"

#include <json/value.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvath::server {

class ServerState {
public:
    explicit ServerState(Store& store) : m_store(store) {}

    // Every record of the store (test set-up).
    void loadEverything();

    Json::Value& root() { return m_root; }
    const Json::Value& root() const { return m_root; }
    // The player record, or null when the uid is unknown.
    Json::Value* player(std::uint32_t uid);
    Json::Value* playerByNickname(const std::string& nickname);
    // The record of the player who owns the draw, or null.
    Json::Value* drawOwner(std::uint32_t drawId);
    bool drawIdTaken(std::uint32_t drawId);
    bool orderIdTaken(const std::string& orderId);
    // Creates the player and returns its new uid.
    std::uint32_t addPlayer(const std::string& nickname, const std::string& mac, std::uint32_t gold);
    void addWin(const std::string& nickname, int prize);

    // The players by best score and the latest wins, with this request's changes.
    std::vector<RankLine> rank(int offset, int count);
    std::vector<WinLine> latestWins(int count);

    // Writes the changes into the store's open transaction; false when a write failed.
    bool flush();

private:
    Store& m_store;
    Json::Value m_root{Json::objectValue};
    std::map<std::string, Json::Value> m_loaded;  // uid -> the record as read
    Json::ArrayIndex m_winsWritten = 0;
};

}  // namespace korvath::server
