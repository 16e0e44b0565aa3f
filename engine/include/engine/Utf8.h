// Strict UTF-8 helpers for text that crosses a border (typed text, Java strings).
// Strict means: no overlong forms, no surrogates, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `pos` and moves `pos` past it; nullopt (pos unchanged) when invalid.
std::optional<char32_t> next(std::string_view text, std::size_t& pos);
bool isValid(std::string_view text);
// Code points in valid text (each invalid byte counts as one).
std::size_t length(std::string_view text);
// The byte length of the last code point, 0 for empty text (1 for a trailing invalid byte).
std::size_t lastCharacterBytes(std::string_view text);
// The first `count` code points.
std::string_view prefix(std::string_view text, std::size_t count);
void append(std::string& out, char32_t codePoint);
// C0 and C1 control characters and DEL.
constexpr bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

// Invalid input becomes U+FFFD (lone surrogates included).
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

}  // namespace engine::utf8
