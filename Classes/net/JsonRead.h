// Type-tolerant reads of reply members: a member of an unexpected JSON type reads as the fallback
// instead of throwing, and a number sent as text reads as that number.
#pragma once

#include <json/value.h>

#include <string>

// An integer, or a text holding a decimal integer (the standard text-to-integer rule); else the fallback.
int JsonInt(const Json::Value& value, int fallback = 0);
// A text, or a number written in decimal; else the fallback.
std::string JsonText(const Json::Value& value, const std::string& fallback = "");
