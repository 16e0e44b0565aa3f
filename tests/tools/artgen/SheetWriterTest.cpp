// Sheet packing and plist output, on small in-memory frames.
#include "PackFiles.h"
#include "SheetWriter.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

// Builds blank white frames of given sizes, named f0.png, f1.png and so on, and follows them
// through packing and plist writing. The packer's layout is checked on its own first. The plist
// text is then read back with the engine's parser, so the writer is held to what the engine
// understands and not just to its wording.
std::vector<NamedFrame> frames(std::initializer_list<std::pair<int, int>> sizes) {
    std::vector<NamedFrame> out;
    int i = 0;
    for (auto [w, h] : sizes) out.push_back({"f" + std::to_string(i++) + ".png", Canvas(w, h, kWhite)});
    return out;
}

TEST(SheetWriterTest, ShelvesFramesInOrderWithGaps) {
    const auto f = frames({{40, 30}, {40, 20}, {40, 30}, {10, 10}});
    const SheetLayout layout = packFrames(f, 90);
    ASSERT_EQ(layout.rects.size(), 4u);
    EXPECT_EQ(layout.rects[0].x, 0);
    EXPECT_EQ(layout.rects[1].x, 42);  // two-pixel gap
    EXPECT_EQ(layout.rects[2].x, 0);   // 84 + 40 would pass 90: next shelf
    EXPECT_EQ(layout.rects[2].y, 32);  // below the tallest of the first shelf
    EXPECT_EQ(layout.rects[3].x, 42);
    // The wider shelf ends at 42 + 40, with no gap after its last frame; the height is likewise 32
    // + 30.
    EXPECT_EQ(layout.width, 82);
    EXPECT_EQ(layout.height, 62);
}

TEST(SheetWriterTest, AFrameWiderThanTheLimitStillGetsARow) {
    const SheetLayout layout = packFrames(frames({{300, 10}, {300, 10}}), 256);
    // Ten rows for the first frame and two for the gap. The sheet then grows past the limit to the
    // frame's own 300 pixels.
    EXPECT_EQ(layout.rects[1].y, 12);
    EXPECT_EQ(layout.width, 300);
}

TEST(SheetWriterTest, PlistNamesEveryFrameWithItsRectangle) {
    const auto f = frames({{22, 30}, {14, 20}});
    const SheetLayout layout = packFrames(f);
    const std::string xml = sheetPlist(f, layout, "numberSet.png");
    EXPECT_NE(xml.find("<key>format</key><integer>2</integer>"), std::string::npos);
    // The frames stand side by side, 22 + 2 + 14 wide, and the taller one sets the height.
    EXPECT_NE(xml.find("<key>size</key><string>{38,30}</string>"), std::string::npos);
    const auto sheet = test::parseSheet(xml);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->textureFileName, "numberSet.png");
    ASSERT_EQ(sheet->frames.size(), 2u);
    const engine::SpriteFrameRecord& second = sheet->frames.at("f1.png");
    EXPECT_EQ(second.rect.origin.x, 24);
    EXPECT_EQ(second.rect.size.width, 14);
    EXPECT_EQ(second.originalSize, (engine::Size{14, 20}));
    EXPECT_FALSE(second.rotated);
    // Nothing is trimmed off a frame, so its centre does not shift.
    EXPECT_EQ(second.offset.x, 0);
}

TEST(SheetWriterTest, EscapesNamesForXml) {
    const auto f = std::vector<NamedFrame>{{"a&b<c>", Canvas(2, 2)}};
    // A raw & or < would break the XML. The name has to be escaped on writing and come back
    // unchanged from the parser.
    const auto sheet = test::parseSheet(sheetPlist(f, packFrames(f), "x.png"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->frames.count("a&b<c>"), 1u);
}

}  // namespace
}  // namespace artgen
