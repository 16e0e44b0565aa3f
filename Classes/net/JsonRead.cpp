#include "net/JsonRead.h"

#include <climits>
#include <cstdlib>

int JsonInt(const Json::Value& value, int fallback) {
    if (value.isInt()) return value.asInt();
    if (value.isUInt()) return static_cast<int>(value.asUInt());
    if (value.isDouble()) {
        const double number = value.asDouble();
        return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : fallback;
    }
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (value.isString()) {
        const long parsed = std::strtol(value.asCString(), nullptr, 10);
        return static_cast<int>(parsed < INT_MIN ? INT_MIN : parsed > INT_MAX ? INT_MAX : parsed);
    }
    return fallback;
}

std::string JsonText(const Json::Value& value, const std::string& fallback) {
    if (value.isString()) return value.asString();
    if (value.isInt()) return std::to_string(value.asInt());
    if (value.isUInt()) return std::to_string(value.asUInt());
    return fallback;
}
