/*
 * Takes small raw images through PNG encoding, files and decoding, and feeds the decoder damaged
 * input. Pixels are compared in the premultiplied form that Image holds. The oversized cases are
 * built by patching the header of a valid PNG, so that the claimed size is the only thing wrong
 * with it.
 */
#include "engine/FileUtils.h"
#include "engine/Image.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
std::vector<uint8_t> pixels2x1(uint8_t alpha) { return {200, 100, 50, alpha, 0, 0, 255, 255}; }
}  // namespace

TEST(Image, PngRoundTripKeepsPremultipliedPixels) {
    Image source;
    // The last argument marks the input as straight alpha, so loading premultiplies it: 200 * 128
    // / 255 is 100.4 and is stored as 100, and 100 becomes 50.
    ASSERT_TRUE(source.initWithRawData(pixels2x1(128).data(), 2, 1, false));
    // Straight (200, 100, 50) at alpha 128 premultiplies to about half.
    EXPECT_EQ(source.data()[0], 100);
    EXPECT_EQ(source.data()[1], 50);
    std::vector<uint8_t> png = source.encodePng();
    int w = 0, h = 0;
    ASSERT_TRUE(Image::readPngSize(png, w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(png));
    ASSERT_EQ(decoded.data().size(), 8u);
    // PNG holds straight alpha, so colours are divided by alpha and multiplied again on the way;
    // rounding may move a value by one.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(decoded.data()[i], source.data()[i], 1) << i;
}

TEST(Image, SavesAndLoadsFromTheWritableFolder) {
    testsupport::TempDir dir;
    FileUtils::getInstance().setWritablePath(dir.path());
    Image source;
    ASSERT_TRUE(source.initWithRawData(pixels2x1(255).data(), 2, 1));
    ASSERT_TRUE(source.saveToFile(dir.path() + "shot.png"));
    Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile(dir.path() + "shot.png"));
    EXPECT_EQ(loaded.data(), source.data());
}

namespace {
// The CRC-32 that PNG chunks carry, worked out bit by bit without a table.
uint32_t crc32Of(const uint8_t* data, std::size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction turns the low bit into a mask of all ones or all zeros, so the
        // polynomial is applied only when that bit is set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A copy of `png` whose header claims another size, with the header's checksum made right
// again, so only the size can be what a decoder refuses.
std::vector<uint8_t> withClaimedSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    // PNG numbers are big-endian: 8193 is 0x2001 and is written as 00 00 20 01.
    const auto put = [&png](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + std::size_t(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    // The width follows the 8-byte signature, the 4-byte chunk length and the 4-byte type, so it
    // starts at offset 16.
    put(16, width);
    put(20, height);
    // Has to come last, since the checksum covers the two sizes just written. It sits at 29,
    // behind the 13 header bytes that start at 16.
    put(29, crc32Of(png.data() + 12, 17));  // "IHDR" and its 13 bytes
    return png;
}
}  // namespace

TEST(Image, RejectsCorruptAndOversizedData) {
    testsupport::LogCapture log;
    Image good;
    ASSERT_TRUE(good.initWithRawData(pixels2x1(255).data(), 2, 1));
    std::vector<uint8_t> png = good.encodePng();
    std::vector<uint8_t> truncated(png.begin(), png.begin() + long(png.size() / 2));
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* logged; };
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"text", {'h', 'i'}, "text"},
        {"truncated", truncated, "truncated"},
        {"wide", withClaimedSize(png, 8193, 1), "sides must be"},
        {"tall", withClaimedSize(png, 1, 8193), "sides must be"},
        {"vast", withClaimedSize(png, 0x7FFFFFFF, 0x7FFFFFFF), "vast"},
    };
    for (const Case& c : cases) {
        Image image;
        log.clear();
        EXPECT_FALSE(image.initWithImageData(c.bytes, c.what)) << c.what;
        EXPECT_EQ(log.count(c.what), 1) << c.what;
        EXPECT_EQ(log.count(c.logged), 1) << c.what << ": refused for the reason tested";
        EXPECT_TRUE(image.data().empty());
    }
    Image raw;
    // The buffer holds only two pixels, so the width has to be refused before any pixel is read.
    EXPECT_FALSE(raw.initWithRawData(pixels2x1(255).data(), 8193, 1));
}

TEST(Image, TheLargestSideStillDecodes) {
    // The limit itself must be accepted; the test above covers one pixel more.
    const std::vector<uint8_t> row(std::size_t(Image::kMaxSide) * 4, 200);
    Image wide;
    ASSERT_TRUE(wide.initWithRawData(row.data(), Image::kMaxSide, 1));
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(wide.encodePng(), "widest"));
    EXPECT_EQ(decoded.width(), Image::kMaxSide);
}
