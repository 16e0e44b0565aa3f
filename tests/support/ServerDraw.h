// A player's lottery draw as the local server keeps it in its state: not yet claimed, no gold paid.
#pragma once

#include <json/json.h>

namespace testsupport {

inline Json::Value ServerDraw(unsigned id, const char* roundTime, int prize, int obj, int addrinfo) {
    Json::Value draw(Json::objectValue);
    draw["id"] = id;
    draw["round_time"] = roundTime;
    draw["prize"] = prize;
    draw["obj"] = obj;
    draw["addrinfo"] = addrinfo;
    draw["gold"] = 0;
    draw["claimed"] = false;
    return draw;
}

}  // namespace testsupport
