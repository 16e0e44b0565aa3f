#include "server/ServerState.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace korvath::server {

namespace {
constexpr std::uint32_t kFirstUid = 1001;
}

ServerState::ServerState(std::filesystem::path file) : m_file(std::move(file)) {
    load();
    if (!m_root.isObject()) m_root = Json::Value(Json::objectValue);
    if (!m_root["players"].isObject()) m_root["players"] = Json::Value(Json::objectValue);
    if (!m_root["nextUid"].isUInt()) m_root["nextUid"] = kFirstUid;
    if (!m_root["nextDrawId"].isUInt()) m_root["nextDrawId"] = 1u;
    if (!m_root["wins"].isArray()) m_root["wins"] = Json::Value(Json::arrayValue);
}

void ServerState::load() {
    if (m_file.empty()) return;
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return;
    Json::CharReaderBuilder builder;
    std::string errors;
    try {
        if (Json::parseFromStream(builder, in, &m_root, &errors) && m_root.isObject()) return;
    } catch (const Json::Exception&) {
        // Nested past the reader's depth limit: kept aside like any other unreadable file.
    }
    in.close();
    std::error_code error;
    std::filesystem::rename(m_file, m_file.string() + ".unreadable", error);
    std::fprintf(stderr, "korvath-server: the state file does not parse; kept aside as %s.unreadable\n",
                 m_file.c_str());
    m_root = Json::Value(Json::objectValue);
}

Json::Value* ServerState::player(std::uint32_t uid) {
    Json::Value& players = m_root["players"];
    const std::string key = std::to_string(uid);
    return players.isMember(key) ? &players[key] : nullptr;
}

Json::Value* ServerState::playerByNickname(const std::string& nickname) {
    for (Json::Value& record : m_root["players"]) {
        if (record["nickname"].asString() == nickname) return &record;
    }
    return nullptr;
}

std::uint32_t ServerState::addPlayer(const std::string& nickname, const std::string& mac, std::uint32_t gold) {
    const std::uint32_t uid = m_root["nextUid"].asUInt();
    m_root["nextUid"] = uid + 1;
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
    m_root["players"][std::to_string(uid)] = record;
    return uid;
}

bool ServerState::save() {
    if (m_file.empty()) return true;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    const std::string text = Json::writeString(builder, m_root);
    static int s_counter = 0;
    const std::filesystem::path temporary =
        m_file.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++s_counter);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::fprintf(stderr, "korvath-server: cannot write the state file\n");
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, m_file, error);
    if (error) {
        std::fprintf(stderr, "korvath-server: cannot replace the state file: %s\n", error.message().c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace korvath::server
