/*
 * Keeps replies by request key, with a second index ordered by signed time for expiry. Both maps
 * must change together.
 */
#include "server/ReplyMemory.h"

namespace korvath::server {

std::string ReplyMemory::keyOf(const std::string& module, const std::string& action, const Form& form) {
    std::string key = module + '/' + action;
    for (const auto& [name, value] : form) {
        key += '\n';
        key += name;
        key += '=';
        key += value;
    }
    return key;
}

std::optional<Json::Value> ReplyMemory::find(const std::string& key, std::int64_t now) {
    expire(now);
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return std::nullopt;
    return it->second.reply;
}

void ReplyMemory::remember(const std::string& key, std::int64_t signedTime, Json::Value reply, std::int64_t now) {
    expire(now);
    // When full, the entry with the oldest signed time goes.
    if (m_entries.size() >= kMaxEntries) {
        m_entries.erase(m_bySignedTime.begin()->second);
        m_bySignedTime.erase(m_bySignedTime.begin());
    }
    // A key already present keeps its first reply and gains no second index entry.
    if (m_entries.try_emplace(key, Entry{signedTime, std::move(reply)}).second) m_bySignedTime.emplace(signedTime, key);
}

void ReplyMemory::expire(std::int64_t now) {
    // With a window of 60, an entry signed at 100 is kept at 160 and goes at 161.
    while (!m_bySignedTime.empty() && m_bySignedTime.begin()->first + m_window < now) {
        m_entries.erase(m_bySignedTime.begin()->second);
        m_bySignedTime.erase(m_bySignedTime.begin());
    }
}

}  // namespace korvath::server
