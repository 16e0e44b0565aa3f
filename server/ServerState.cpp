/*
 * Holds a working copy of the records in m_root and writes back what differs from the copies in
 * m_loaded. Lookups try m_root first, since it may hold unsaved changes, and then the store, whose
 * hits are loaded through player(). Nothing is committed here: the caller opens the store's
 * transaction, calls flush() and then commits or rolls back.
 */
#include "server/ServerState.h"

namespace korvath::server {

void ServerState::loadEverything() {
    m_root = m_store.document();
    m_root.removeMember("nextUid");
    // These copies are what flush() compares against, and counting the wins already stored keeps
    // them from being written twice.
    for (const std::string& uid : m_root["players"].getMemberNames()) m_loaded[uid] = m_root["players"][uid];
    m_winsWritten = m_root["wins"].size();
}

// The pointer leads into m_root, so edits through it are picked up by flush(). loadEverything()
// replaces the document, so pointers obtained earlier must not be used after it.
Json::Value* ServerState::player(std::uint32_t uid) {
    Json::Value& players = m_root["players"];
    const std::string key = std::to_string(uid);
    if (players.isMember(key)) return &players[key];
    auto record = m_store.player(uid);
    if (!record) return nullptr;
    m_loaded[key] = *record;
    return &(players[key] = std::move(*record));
}

Json::Value* ServerState::playerByNickname(const std::string& nickname) {
    for (Json::Value& record : m_root["players"]) {
        if (record["nickname"].asString() == nickname) return &record;
    }
    const auto uid = m_store.uidByNickname(nickname);
    return uid ? player(*uid) : nullptr;
}

Json::Value* ServerState::drawOwner(std::uint32_t drawId) {
    for (Json::Value& record : m_root["players"]) {
        for (const Json::Value& draw : record["draws"])
            if (draw["id"].asUInt() == drawId) return &record;
    }
    const auto uid = m_store.drawOwner(drawId);
    return uid ? player(*uid) : nullptr;
}

bool ServerState::drawIdTaken(std::uint32_t drawId) { return drawOwner(drawId) != nullptr; }

// Orders added by this request are not in the store until a flush, so the loaded records are
// searched too.
bool ServerState::orderIdTaken(const std::string& orderId) {
    for (const Json::Value& record : m_root["players"]) {
        if (record["orders"].isMember(orderId)) return true;
    }
    return m_store.orderExists(orderId);
}

std::uint32_t ServerState::addPlayer(const std::string& nickname, const std::string& mac, std::uint32_t gold) {
    const std::uint32_t uid = m_store.takeUid();
    Json::Value record(Json::objectValue);
    record["uid"] = uid;
    record["nickname"] = nickname;
    record["mac"] = mac;
    record["gold"] = gold;
    record["bestScore"] = 0u;
    record["paid"] = false;
    record["firstPayClaimed"] = false;
    record["invitedBy"] = 0u;
    record["inviteCount"] = 0u;
    record["inviteClaimed"] = Json::Value(Json::arrayValue);
    record["chances"] = 0;
    record["extraChanceDay"] = "";
    record["draws"] = Json::Value(Json::arrayValue);
    record["warAwards"] = Json::Value(Json::arrayValue);  // the amounts of the war awards paid
    record["signs"] = Json::Value(Json::objectValue);
    record["orders"] = Json::Value(Json::objectValue);
    // No copy goes into m_loaded, which is how flush() knows that the record is new.
    m_root["players"][std::to_string(uid)] = record;
    return uid;
}

void ServerState::addWin(const std::string& nickname, int prize) {
    Json::Value win(Json::objectValue);
    win["nickname"] = nickname;
    win["prize"] = prize;
    m_root["wins"].append(win);
}

std::vector<RankLine> ServerState::rank(int offset, int count) {
    // The store ranks what has been written to it, so pending changes go in first. They stay in
    // the open transaction and can still be rolled back.
    flush();
    return m_store.rank(offset, count);
}

std::vector<WinLine> ServerState::latestWins(int count) {
    flush();
    return m_store.latestWins(count);
}

bool ServerState::flush() {
    bool ok = true;
    const Json::Value none;
    for (const std::string& key : m_root["players"].getMemberNames()) {
        Json::Value& record = m_root["players"][key];
        const auto loaded = m_loaded.find(key);
        const Json::Value& before = loaded == m_loaded.end() ? none : loaded->second;
        if (record == before) continue;
        if (!m_store.savePlayer(before, record)) {
            // m_loaded keeps the old copy after a failed write, so the next flush tries this
            // record again while the others are still saved.
            ok = false;
            continue;
        }
        m_loaded[key] = record;
    }
    const Json::Value& wins = m_root["wins"];
    // The counter carries over between flushes: with three wins loaded and one added, only index 3
    // is written.
    for (; m_winsWritten < wins.size(); ++m_winsWritten) {
        const Json::Value& win = wins[m_winsWritten];
        // addWin() stands left of && so that it runs even after an earlier failure.
        ok = m_store.addWin({win["nickname"].asString(), win["prize"].asInt()}) && ok;
    }
    return ok;
}

}  // namespace korvath::server
