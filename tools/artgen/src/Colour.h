// Straight-alpha RGBA colours as the manifest writes them ("#rrggbb" or "#rrggbbaa").
#pragma once

#include <cstdint>
#include <string_view>

namespace artgen {

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    // Throws std::invalid_argument on anything but "#rrggbb" / "#rrggbbaa".
    static Colour parse(std::string_view text);

    Colour withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    // Towards black (amount < 0) or white (amount > 0), amount in -1..1; alpha kept.
    Colour shade(float amount) const;
    // Linear mix: 0 = this, 1 = other (alpha mixed too).
    Colour mix(Colour other, float amount) const;
    // Perceived brightness 0..255.
    int luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0, 255};
inline constexpr Colour kClear{0, 0, 0, 0};

}  // namespace artgen
