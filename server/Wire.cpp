/*
 * Decodes URL-encoded forms, parses whole numbers strictly and computes and compares MD5 tokens.
 * The functions share no state; bad numbers come back as nullopt, while bad percent escapes stay
 * in the text.
 */
#include "server/Wire.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>

namespace korvath::server {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    T value{};
    // from_chars() stops at the first character that does not fit, so the end is compared too:
    // "12a" and " 12" are refused. 2147483648 is out of range for a signed 32-bit value and is
    // refused as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // "%4A" gives 4 * 16 + 10 = 74, the letter J. An escape that is cut short or not
            // hexadecimal, such as "%4" or "%zz", is copied unchanged.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits first and decodes afterwards, so an encoded "%26" or "%3D" stays part of its value. In
// "a=1&&b" the empty pair is skipped and b gets an empty value.
Form parseForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        const std::string key = percentDecode(pair.substr(0, eq));
        form[key] = eq == std::string_view::npos ? std::string{} : percentDecode(pair.substr(eq + 1));
    }
    return form;
}

// Gives 32 lowercase digits, two for each of the 16 digest bytes. tokensEqual() compares exactly,
// so the same digest in capitals does not match.
std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0f];
    }
    return hex;
}

std::string token(std::string_view input, std::string_view salt) {
    std::string text(input);
    text += salt;
    return md5Hex(text);
}

bool tokensEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // Collects the differences of all bytes without stopping at the first, so the time taken does
    // not show where two tokens of equal length differ.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

std::optional<std::int32_t> parseSigned(std::string_view text) { return parseWhole<std::int32_t>(text); }

std::optional<std::uint32_t> parseUnsigned(std::string_view text) {
    if (!text.empty() && text.front() == '-') return std::nullopt;
    return parseWhole<std::uint32_t>(text);
}

}  // namespace korvath::server
