// Utf8: one strict decoder that every helper builds on.
#include "engine/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

// Decodes one code point at `pos` and moves `pos` past it. On failure `pos` stays where it was, so
// a caller that wants to go on must step over the bad byte itself. C3 A9 gives lead bits 3 and
// then (3 << 6) | 0x29 = 0xE9.
std::optional<char32_t> next(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra;
    char32_t value;
    char32_t minimum;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte in lead position, or a lead of F8 and above.
        return std::nullopt;
    }
    if (pos + extra >= text.size()) return std::nullopt;  // truncated
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) return std::nullopt;
        value = (value << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 whose value 0 is below the minimum 0x80, along with
    // surrogates and values past the Unicode range.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    pos += extra + 1;
    return value;
}

bool isValid(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!next(text, pos)) return false;
    }
    return true;
}

// Each byte that does not decode counts as one character, and `prefix` counts the same way.
std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        if (!next(text, pos)) ++pos;
    }
    return count;
}

std::size_t lastCharacterBytes(std::string_view text) {
    if (text.empty()) return 0;
    // A code point is at most four bytes: try the longest valid tail first.
    for (std::size_t bytes = 4; bytes >= 1; --bytes) {
        if (bytes > text.size()) continue;
        std::size_t pos = text.size() - bytes;
        // In 61 C3 A9 the three-byte try decodes just the 61 and stops short of the end; the
        // two-byte try ends exactly there, so the answer is 2.
        if (next(text, pos) && pos == text.size()) return bytes;
    }
    // A malformed last byte goes alone.
    return 1;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
        if (!next(text, pos)) ++pos;
    }
    return text.substr(0, pos);
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    // Never too small: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = kReplacement;
        if (auto decoded = next(text, pos)) {
            c = *decoded;
        } else {
            ++pos;
        }
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower ten bits 0x200 give
            // DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate is joined only with a low one right after it, which `++i` consumes; an
        // unpaired half becomes U+FFFD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        append(out, c);
    }
    return out;
}

}  // namespace engine::utf8
