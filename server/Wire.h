// What the game's requests look like on the wire: form bodies, MD5 tokens and their checks.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvath::server {

// key=value pairs joined by "&"; values are percent-decoded ("+" reads as a space). A later
// duplicate key replaces the earlier one.
using Form = std::map<std::string, std::string, std::less<>>;
Form parseForm(std::string_view body);
std::string percentDecode(std::string_view text);

// Lower-case hexadecimal MD5 of the bytes.
std::string md5Hex(std::string_view bytes);
// md5Hex(input + salt): the token of a request (client salt) or of a reply (server salt).
std::string token(std::string_view input, std::string_view salt);
// Compares in time that depends on the length only.
bool tokensEqual(std::string_view a, std::string_view b);

// A decimal integer written the way the client prints it (optional "-", digits, nothing else)
// and inside the 32-bit range of its printf form.
std::optional<std::int32_t> parseSigned(std::string_view text);
std::optional<std::uint32_t> parseUnsigned(std::string_view text);

}  // namespace korvath::server
