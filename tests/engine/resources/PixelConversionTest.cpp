/*
 * Converts single RGBA pixels to 16-bit formats and compares the packed values, then checks the
 * output size per format.
 */
#include "engine/PixelConversion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace engine;

namespace {
uint16_t converted(PixelFormat format, std::array<uint8_t, 4> rgba) {
    std::vector<uint8_t> out = convertFromRGBA8888(rgba.data(), 1, format);
    uint16_t v = 0;
    // Copies the two bytes in the machine's own order, with no alignment needed.
    std::memcpy(&v, out.data(), 2);
    return v;
}
}  // namespace

TEST(PixelConversion, KnownPixelsTo4444And565) {
    struct Case { std::array<uint8_t, 4> rgba; uint16_t to4444; uint16_t to565; };
    // In the grey row 128 * 15 / 255 is 7.5 and becomes 8, while in 565 it gives 16, 32, 16,
    // packed as 0x8410. In the last row 8 falls to level 0 of 4444, but 9 reaches 1.
    const Case cases[] = {
        {{255, 255, 255, 255}, 0xFFFF, 0xFFFF},
        {{0, 0, 0, 0}, 0x0000, 0x0000},
        {{255, 0, 0, 255}, 0xF00F, 0xF800},
        {{0, 255, 0, 128}, 0x0F08, 0x07E0},
        {{0, 0, 255, 0}, 0x00F0, 0x001F},
        {{128, 128, 128, 255}, 0x888F, 0x8410},  // rounds to the nearest level
        {{8, 4, 9, 8}, 0x0010, 0x0821},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(converted(PixelFormat::RGBA4444, c.rgba), c.to4444) << int(c.rgba[0]);
        EXPECT_EQ(converted(PixelFormat::RGB565, c.rgba), c.to565) << int(c.rgba[0]);
    }
}

TEST(PixelConversion, SizesPerFormat) {
    std::vector<uint8_t> four(4 * 3, 7);
    EXPECT_EQ(convertFromRGBA8888(four.data(), 3, PixelFormat::RGBA8888), four);
    EXPECT_EQ(convertFromRGBA8888(four.data(), 3, PixelFormat::RGBA4444).size(), 6u);
    EXPECT_EQ(bytesPerPixel(PixelFormat::RGB565), 2);
    EXPECT_EQ(bytesPerPixel(PixelFormat::RGBA8888), 4);
}
