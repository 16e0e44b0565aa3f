/*
 * Packs 8-bit RGBA pixels into 16-bit formats. convertFromRGBA8888 chooses the bit layout and
 * passes it to packTo16 as a function, which runs it over each pixel.
 */
#include "engine/PixelConversion.h"

#include <array>
#include <cstring>

namespace engine {

namespace {
// Nearest level of an n-level channel (n = 15, 31, 63), for every byte value: looking it up
// keeps the conversion of a full-screen picture to a few milliseconds.
template <int Levels>
constexpr std::array<uint16_t, 256> kQuantised = [] {
    std::array<uint16_t, 256> table{};
    // For 15 levels, 128 gives (1920 + 127) / 255 = 8, and 255 gives 15.
    for (int value = 0; value < 256; ++value) table[value] = static_cast<uint16_t>((value * Levels + 127) / 255);
    return table;
}();

template <class Pack>
std::vector<uint8_t> packTo16(const uint8_t* rgba, std::size_t count, Pack pack) {
    std::vector<uint8_t> out(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        uint16_t v = pack(rgba + i * 4);
        // Stores the value in the machine's byte order without needing an aligned buffer.
        std::memcpy(out.data() + i * 2, &v, 2);
    }
    return out;
}
}  // namespace

int bytesPerPixel(PixelFormat format) { return format == PixelFormat::RGBA8888 ? 4 : 2; }

const char* pixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return "RGBA8888";
        case PixelFormat::RGBA4444: return "RGBA4444";
        case PixelFormat::RGB565: return "RGB565";
    }
    return "?";
}

std::vector<uint8_t> convertFromRGBA8888(const uint8_t* rgba, std::size_t count, PixelFormat to) {
    switch (to) {
        case PixelFormat::RGBA4444:
            return packTo16(rgba, count, [](const uint8_t* p) {
                const auto& q = kQuantised<15>;
                // Red takes the highest four bits: (255, 0, 128, 255) becomes 0xF08F.
                return static_cast<uint16_t>(q[p[0]] << 12 | q[p[1]] << 8 | q[p[2]] << 4 | q[p[3]]);
            });
        case PixelFormat::RGB565:
            return packTo16(rgba, count, [](const uint8_t* p) {
                // Five, six and five bits; alpha is dropped.
                return static_cast<uint16_t>(kQuantised<31>[p[0]] << 11 | kQuantised<63>[p[1]] << 5 |
                                             kQuantised<31>[p[2]]);
            });
        case PixelFormat::RGBA8888: break;
    }
    // count is in pixels, hence four bytes for each.
    return std::vector<uint8_t>(rgba, rgba + count * 4);
}

}  // namespace engine
