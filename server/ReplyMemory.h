// The answers of the gold changes and grants (sign-ins, prizes, draws), kept while their signed time is
// still accepted: a client that lost an answer sends the very same signed request again and
// must get that answer back, not a second change. An entry goes when its time leaves the window,
// so the memory holds at most one window's worth of applied requests. The caller serialises.
#pragma once

#include "server/Wire.h"

#include <json/value.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace korvath::server {

class ReplyMemory {
public:
    explicit ReplyMemory(std::int64_t window) : m_window(window) {}

    // The key of a request: its route and every field as sent (the token included).
    static std::string keyOf(const std::string& module, const std::string& action, const Form& form);

    std::optional<Json::Value> find(const std::string& key, std::int64_t now);
    void remember(const std::string& key, std::int64_t signedTime, Json::Value reply, std::int64_t now);

    // A bound on top of the window's, for a clock that jumps back.
    static constexpr std::size_t kMaxEntries = 100000;

private:
    void expire(std::int64_t now);

    struct Entry {
        std::int64_t signedTime;
        Json::Value reply;
    };
    std::int64_t m_window;
    std::map<std::string, Entry> m_entries;
    std::multimap<std::int64_t, std::string> m_bySignedTime;
};

}  // namespace korvath::server
