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

TEST(Image, RejectsCorruptAndOversizedData) {
    testsupport::LogCapture log;
    Image good;
    ASSERT_TRUE(good.initWithRawData(pixels2x1(255).data(), 2, 1));
    std::vector<uint8_t> png = good.encodePng();
    std::vector<uint8_t> truncated(png.begin(), png.begin() + long(png.size() / 2));
    std::vector<uint8_t> huge = png;
    huge[16] = 0, huge[17] = 0, huge[18] = 0x20, huge[19] = 0x01;  // width 8193
    struct Case { const char* what; std::vector<uint8_t> bytes; };
    for (const Case& c : {Case{"empty", {}}, Case{"text", {'h', 'i'}}, Case{"truncated", truncated}, Case{"huge", huge}}) {
        Image image;
        log.clear();
        EXPECT_FALSE(image.initWithImageData(c.bytes, c.what)) << c.what;
        EXPECT_EQ(log.count(c.what), 1) << c.what;
        EXPECT_TRUE(image.data().empty());
    }
    Image raw;
    EXPECT_FALSE(raw.initWithRawData(pixels2x1(255).data(), 8193, 1));
}
