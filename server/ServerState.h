// The server's whole state, one JSON document kept in one file: players (identity, gold, the
// uploaded profile, best score), sign-ins, invitations, first purchase, orders and the lottery.
// Every change is written at once, atomically (a new file renamed over the old one).
#pragma once

#include <json/value.h>

#include <filesystem>
#include <string>

namespace korvath::server {

class ServerState {
public:
    // An empty path keeps the state in memory only. A file that exists but does not parse is
    // kept aside as "<file>.unreadable" and the server starts empty rather than overwrite it.
    explicit ServerState(std::filesystem::path file);

    Json::Value& root() { return m_root; }
    const Json::Value& root() const { return m_root; }
    // The player record, or null when the uid is unknown.
    Json::Value* player(std::uint32_t uid);
    Json::Value* playerByNickname(const std::string& nickname);
    // Creates the player and returns its new uid.
    std::uint32_t addPlayer(const std::string& nickname, const std::string& mac, std::uint32_t gold);
    // Writes the file; false (logged) when it cannot be written, the old file then stays whole.
    bool save();

private:
    void load();

    std::filesystem::path m_file;
    Json::Value m_root;
};

}  // namespace korvath::server
