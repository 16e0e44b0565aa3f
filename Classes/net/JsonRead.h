// Reading reply members without trusting their JSON types: a member that is missing or of
// another type reads as 0, an empty text or an empty object, as the protocol says of missing
// members. Numbers also read from texts that hold a whole decimal number, and texts from numbers.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace jsonread {

int32_t Int(const Json::Value& object, const char* name);
uint32_t UInt(const Json::Value& object, const char* name);
std::string Text(const Json::Value& object, const char* name);
// True when the member reads as a whole 32-bit number (a number, or a text holding one).
bool IsNumber(const Json::Value& object, const char* name);
// True when the member is there and is neither null nor an empty text.
bool HasText(const Json::Value& object, const char* name);
// The member when it is an object; otherwise (an array as PHP writes an empty object, a text...)
// an empty object.
const Json::Value& Object(const Json::Value& object, const char* name);
// The member when it is an array; otherwise an empty array.
const Json::Value& Array(const Json::Value& object, const char* name);

}  // namespace jsonread
