// JSON as the server writes it (one line, UTF-8 kept as it is) and reads it back.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace korvath::server {

std::string compactJson(const Json::Value& value);
// Null when the text does not parse.
Json::Value parseJson(std::string_view text);

}  // namespace korvath::server
