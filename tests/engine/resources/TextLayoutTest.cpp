/*
 * Lays out text and checks the lines and box that result, then looks fonts up and measures with a
 * real face. Most layout tests use fixed glyph metrics, so the expected sizes can be worked out by
 * hand and do not depend on installed fonts. The FontLibrary tests share one singleton and do need
 * a CJK font on the machine.
 */
#include "engine/FontLibrary.h"
#include "engine/TextLayout.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Leaving out the dimensions gives no wrap width and no fixed height, so the box follows the text.
TextLayout fixedLayout(const std::string& text, float size, Size dimensions = {}) {
    FixedGlyphMetrics metrics(size);
    FontDefinition definition{text, "Arial", size, dimensions};
    return TextLayout::build(definition, metrics);
}

std::vector<std::u32string> lineGlyphs(const TextLayout& layout) {
    std::vector<std::u32string> out;
    for (const auto& line : layout.lines) out.push_back(line.glyphs);
    return out;
}
}  // namespace

TEST(TextLayout, LineBreaksCrLfOnceAndDropsLoneCr) {
    EXPECT_EQ(lineGlyphs(fixedLayout("a\r\nb", 20)), lineGlyphs(fixedLayout("a\nb", 20)));
    EXPECT_EQ(fixedLayout("a\r\nb", 20).lines.size(), 2u);
    // A CR without an LF is dropped and breaks nothing, so both letters stay on one line.
    TextLayout lone = fixedLayout("a\rb", 20);
    ASSERT_EQ(lone.lines.size(), 1u);
    EXPECT_EQ(lone.lines[0].glyphs, U"ab");
    EXPECT_EQ(fixedLayout("a\n\nb", 20).lines.size(), 3u);
}

TEST(TextLayout, HeadlessMetricsAndBox) {
    TextLayout pay = fixedLayout("支付宝", 35);
    // A CJK character is as wide as the font size, so 3 * 35 = 105. A line is 1.25 times the size
    // high, rounded up: 43.75 becomes 44.
    EXPECT_EQ(pay.box, Size(105, 44));
    EXPECT_EQ(fixedLayout("ab", 20).box, Size(20, 25));
    EXPECT_EQ(fixedLayout("x", 20, {520, 250}).box, Size(520, 250));
    // A zero height is taken from the text while the given width stays.
    EXPECT_EQ(fixedLayout("x", 20, {520, 0}).box, Size(520, 25));
    EXPECT_EQ(fixedLayout("", 20).box, Size(0, 0));
    EXPECT_LT(fixedLayout("abc", 20).box.width, fixedLayout("abcd", 20).box.width);
}

TEST(TextLayout, WrapsAtSpacesBetweenCjkAndInsideLongWords) {
    struct Case { const char* text; float width; std::vector<std::u32string> lines; };
    // In the third row a, b and 中 take 10 + 10 + 20 = 40 of 50 px, and 文 would make 60, so it
    // moves down. Spaces at a break are dropped, even two in a row, and a width of 0 turns
    // wrapping off.
    const Case cases[] = {
        {"aa bb cc", 50, {U"aa bb", U"cc"}},          // 10 px per letter
        {"中文字符", 45, {U"中文", U"字符"}},            // 20 px per character
        {"ab中文", 50, {U"ab中", U"文"}},
        {"abcdefgh", 30, {U"abc", U"def", U"gh"}},
        {"aa  bb", 20, {U"aa", U"bb"}},
        {"aa bb", 0, {U"aa bb"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lineGlyphs(fixedLayout(c.text, 20, {c.width, 0})), c.lines) << c.text;
}

TEST(TextLayout, InvalidUtf8BecomesReplacementCharacters) {
    // The literal is split because b is a hex digit and would otherwise become part of the escape.
    EXPECT_EQ(decodeUtf8("a\xff" "b"), U"a\uFFFDb");
    // A sequence cut short gives one replacement per byte present, not one for the whole.
    EXPECT_EQ(decodeUtf8("\xe4\xb8"), U"\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("中"), U"中");
}

TEST(FontLibrary, EveryGameFontReachesOneCjkFile) {
    testsupport::LogCapture log;
    FontLibrary& fonts = FontLibrary::getInstance();
    const FontFile cjk = fonts.defaultCjkFont();
    ASSERT_FALSE(cjk.path.empty());
    for (const char* name : {"STHeitiTC-Medium", "Arial", "Arial-BoldMT", "黑体"}) {
        FontFile file = fonts.resolve(name);
        EXPECT_EQ(file.path, cjk.path) << name;
        FontFace* face = fonts.face(file, 24);
        ASSERT_TRUE(face) << name;
        // A path alone does not prove coverage, so the opened face is asked for a Chinese glyph.
        EXPECT_TRUE(face->hasGlyph(U'中')) << name;
    }
    EXPECT_EQ(log.count("not installed"), 0);
    // Resolving an unknown name twice must log it only once.
    fonts.resolve("NoSuchFont");
    fonts.resolve("NoSuchFont");
    EXPECT_EQ(log.count("NoSuchFont"), 1);
}

TEST(FontLibrary, RealMetricsGrowWithTheText) {
    FontLibrary& fonts = FontLibrary::getInstance();
    FontFace* face = fonts.face(fonts.resolve("Arial"), 30);
    ASSERT_TRUE(face);
    FontDefinition one{"中文", "Arial", 30};
    FontDefinition two{"中文中文", "Arial", 30};
    TextLayout a = TextLayout::build(one, *face), b = TextLayout::build(two, *face);
    EXPECT_GT(a.box.width, 40);
    EXPECT_NEAR(b.box.width, 2 * a.box.width, 1);
    EXPECT_GE(a.lineHeight, 30);
    FontDefinition twoLines{"中\r\n文", "Arial", 30};
    // CR LF counts as one break, so the height is two lines and not three.
    EXPECT_EQ(TextLayout::build(twoLines, *face).box.height, 2 * a.lineHeight);
}
