#include "engine/PixelConversion.h"

#include <cstring>

namespace engine {

namespace {
// Nearest level of an n-level channel (n = 15, 31, 63).
constexpr uint16_t quantise(uint8_t value, int levels) {
    return static_cast<uint16_t>((value * levels + 127) / 255);
}

template <class Pack>
std::vector<uint8_t> packTo16(const uint8_t* rgba, std::size_t count, Pack pack) {
    std::vector<uint8_t> out(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        uint16_t v = pack(rgba + i * 4);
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
                return static_cast<uint16_t>(quantise(p[0], 15) << 12 | quantise(p[1], 15) << 8 |
                                             quantise(p[2], 15) << 4 | quantise(p[3], 15));
            });
        case PixelFormat::RGB565:
            return packTo16(rgba, count, [](const uint8_t* p) {
                return static_cast<uint16_t>(quantise(p[0], 31) << 11 | quantise(p[1], 63) << 5 |
                                             quantise(p[2], 31));
            });
        case PixelFormat::RGBA8888: break;
    }
    return std::vector<uint8_t>(rgba, rgba + count * 4);
}

}  // namespace engine
