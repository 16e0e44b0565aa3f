/*
 * Reads named members of JSON values leniently: a missing member, a wrong type or an out-of-range
 * number gives 0, an empty text or an empty container instead of an error. The readers share one
 * lookup, and the number readers one conversion that also accepts numbers sent as strings. Object
 * and Array return references, either into the caller's value or to a static empty one.
 */
#include "net/JsonRead.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>

namespace jsonread {

namespace {

const Json::Value& member(const Json::Value& object, const char* name) {
    static const Json::Value kNull;
    if (!object.isObject()) return kNull;
    const Json::Value* found = object.find(name, name + std::char_traits<char>::length(name));
    return found ? *found : kNull;
}

std::optional<int64_t> wholeNumber(const Json::Value& value) {
    if (value.isInt64()) return value.asInt64();
    // Values above INT64_MAX are clamped instead of wrapping negative, and the callers' range
    // checks then refuse them.
    if (value.isUInt64()) return static_cast<int64_t>(std::min<uint64_t>(value.asUInt64(), INT64_MAX));
    if (value.isString()) {
        const std::string text = value.asString();
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole string must be a number: "42" gives 42, while "42x" and "4.2" give nothing.
        if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) return number;
    }
    return std::nullopt;
}

}  // namespace

// Tells a real 0 from the 0 that Int returns for a missing or unusable member.
bool IsNumber(const Json::Value& object, const char* name) {
    const auto number = wholeNumber(member(object, name));
    return number && *number >= std::numeric_limits<int32_t>::min() && *number <= std::numeric_limits<int32_t>::max();
}

int32_t Int(const Json::Value& object, const char* name) {
    const int64_t number = wholeNumber(member(object, name)).value_or(0);
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(number);
}

uint32_t UInt(const Json::Value& object, const char* name) {
    const int64_t number = wholeNumber(member(object, name)).value_or(0);
    // 3000000000 fits here although Int gives 0 for it; -1 is the other way round.
    if (number < 0 || number > std::numeric_limits<uint32_t>::max()) return 0;
    return static_cast<uint32_t>(number);
}

std::string Text(const Json::Value& object, const char* name) {
    const Json::Value& value = member(object, name);
    if (value.isString()) return value.asString();
    if (value.isInt64()) return std::to_string(value.asInt64());
    if (value.isUInt64()) return std::to_string(value.asUInt64());
    // Fractions, booleans, null and containers end here.
    return {};
}

bool HasText(const Json::Value& object, const char* name) { return !Text(object, name).empty(); }

const Json::Value& Object(const Json::Value& object, const char* name) {
    static const Json::Value kEmpty(Json::objectValue);
    const Json::Value& value = member(object, name);
    return value.isObject() ? value : kEmpty;
}

const Json::Value& Array(const Json::Value& object, const char* name) {
    static const Json::Value kEmpty(Json::arrayValue);
    const Json::Value& value = member(object, name);
    return value.isArray() ? value : kEmpty;
}

}  // namespace jsonread
