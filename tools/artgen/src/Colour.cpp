// Colour parsing and mixing.
#include "Colour.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Reads manifest colours from hex text and blends them channel by channel. parse builds every
// channel from two digits through this helper, where -1 marks a character that isn't hex; shade
// and mix both go through lerp, so they round and clamp alike.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Adding 0.5 before the cast rounds to nearest: from 0 to 255 at t = 0.5 gives 128.
uint8_t lerp(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::clamp(a + (b - a) * t + 0.5f, 0.0f, 255.0f));
}

}  // namespace

Colour Colour::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw std::invalid_argument("bad colour \"" + std::string(text) + "\"");
    // Alpha starts opaque and is overwritten only by the nine-character form: "#ff8000" gives 255,
    // 128, 0, 255.
    uint8_t channel[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("bad colour \"" + std::string(text) + "\"");
        channel[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

Colour Colour::shade(float amount) const {
    const Colour target = amount < 0 ? kBlack : kWhite;
    // Capped at 1, so a larger amount stops at plain black or white.
    const float t = std::min(1.0f, amount < 0 ? -amount : amount);
    return {lerp(r, target.r, t), lerp(g, target.g, t), lerp(b, target.b, t), a};
}

Colour Colour::mix(Colour other, float amount) const {
    return {lerp(r, other.r, amount), lerp(g, other.g, amount), lerp(b, other.b, amount), lerp(a, other.a, amount)};
}

}  // namespace artgen
