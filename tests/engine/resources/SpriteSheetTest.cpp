/*
 * Builds plist documents as strings and checks what the sprite sheet reader and the plist parser
 * beneath it make of them. The sheet tests wrap frame entries in a common document, parse it and
 * compare the resulting records across format numbers. The plist tests go straight to the parser
 * with extreme nesting and text cut off inside a character, where a refusal is the expected
 * result.
 */
#include "engine/Plist.h"
#include "engine/SpriteSheet.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace engine;

namespace {
// The caller supplies only the entries of the frames dictionary; the format number in the metadata
// decides which keys those entries need.
std::string plist(const std::string& frames, int format) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
}

// Points into the sheet's own vector, so the result is valid only while the sheet lives unchanged.
// An absent name gives nullptr.
const SpriteFrameRecord* find(const SpriteSheet& sheet, const std::string& name) {
    for (const auto& f : sheet.frames)
        if (f.name == name) return &f;
    return nullptr;
}
}  // namespace

TEST(SpriteSheet, Format2RotatedTrimmedFrame) {
    std::string xml = plist(
        "<key>unit/a.png</key><dict><key>frame</key><string>{{2,4},{30,20}}</string>"
        "<key>offset</key><string>{1,-2}</string><key>rotated</key><true/>"
        "<key>sourceSize</key><string>{34,26}</string></dict>"
        "<key>unit/b.png</key><dict><key>frame</key><string>{{40,0},{8,8}}</string>"
        "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
        "<key>sourceSize</key><string>{8,8}</string></dict>",
        2);
    auto sheet = SpriteSheet::parse(xml, "t.plist");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->textureFileName, "sheet.png");
    ASSERT_EQ(sheet->frames.size(), 2u);
    const SpriteFrameRecord* a = find(*sheet, "unit/a.png");
    ASSERT_TRUE(a);
    // The rect keeps the width and height as written, 30 by 20, although the frame is rotated;
    // they are not swapped on reading.
    EXPECT_EQ(a->rect, Rect(2, 4, 30, 20));
    EXPECT_TRUE(a->rotated);
    EXPECT_EQ(a->offset, Vec2(1, -2));
    EXPECT_EQ(a->originalSize, Size(34, 26));
    EXPECT_FALSE(find(*sheet, "unit/b.png")->rotated);
}

TEST(SpriteSheet, EveryFormatGivesTheSameFrame) {
    struct Case { int format; std::string frame; };
    // One frame written three ways: format 0 spreads it over separate numbers, 1 packs it into
    // brace strings, and 3 uses other key names. The format 0 row has an originalHeight of -10,
    // which has to come out as 10, so the sign is dropped.
    const Case cases[] = {
        {0, "<key>f</key><dict><key>x</key><real>3</real><key>y</key><real>5</real><key>width</key><real>10</real>"
            "<key>height</key><real>6</real><key>offsetX</key><real>1</real><key>offsetY</key><real>2</real>"
            "<key>originalWidth</key><real>12</real><key>originalHeight</key><real>-10</real></dict>"},
        {1, "<key>f</key><dict><key>frame</key><string>{{3,5},{10,6}}</string><key>offset</key><string>{1,2}</string>"
            "<key>sourceSize</key><string>{12,10}</string></dict>"},
        {3, "<key>f</key><dict><key>textureRect</key><string>{{3,5},{10,6}}</string><key>spriteSize</key>"
            "<string>{10,6}</string><key>spriteOffset</key><string>{1,2}</string><key>spriteSourceSize</key>"
            "<string>{12,10}</string><key>textureRotated</key><false/></dict>"},
    };
    for (const Case& c : cases) {
        auto sheet = SpriteSheet::parse(plist(c.frame, c.format), "t.plist");
        ASSERT_TRUE(sheet) << c.format;
        ASSERT_EQ(sheet->frames.size(), 1u) << c.format;
        const auto& f = sheet->frames[0];
        EXPECT_EQ(f.rect, Rect(3, 5, 10, 6)) << c.format;
        EXPECT_EQ(f.offset, Vec2(1, 2)) << c.format;
        EXPECT_EQ(f.originalSize, Size(12, 10)) << c.format;
    }
}

TEST(SpriteSheet, BadDocumentsAreRefusedWithALog) {
    testsupport::LogCapture log;
    // In turn: no text at all, a document cut off after a key, a root that is not a dictionary,
    // and a well-formed sheet with a format number that is not supported.
    for (const char* xml : {"", "<plist><dict><key>frames</key>", "<plist><array/></plist>",
                            "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key>"
                            "<integer>9</integer></dict></dict></plist>"}) {
        // Each document must account for exactly one line of its own, whichever way it fails.
        log.clear();
        EXPECT_FALSE(SpriteSheet::parse(xml, "bad.plist")) << xml;
        EXPECT_EQ(log.count("bad.plist"), 1) << xml;
    }
}

TEST(Plist, NestingIsBoundedBeforeTheParserSeesIt) {
    // Writes all opening tags and then all closing tags; two levels of array give
    // <plist><array><array></array></array></plist>.
    const auto nested = [](const std::string& open, const std::string& close, int levels) {
        std::string xml = "<plist>";
        for (int i = 0; i < levels; ++i) xml += open;
        for (int i = 0; i < levels; ++i) xml += close;
        return xml + "</plist>";
    };
    struct Case {
        std::string xml;
        bool parses;
    };
    // 60 levels must still parse, so the limit lies above that. In the row with x='>' the quoted
    // bracket does not end the tag, so a depth count has to respect quotes. The last row has many
    // brackets but little real depth, and must not be refused for its length or for tags inside a
    // comment or CDATA.
    const Case cases[] = {
        {nested("<array>", "</array>", 10), true},
        {nested("<array>", "</array>", 60), true},
        // Deep enough to exhaust the stack of a recursive parser.
        {nested("<array>", "</array>", 300000), false},
        {nested("<dict><key>k</key>", "</dict>", 300000), false},
        {nested("<a x='>'>", "</a>", 300000), false},
        // Comments, CDATA and self-closed elements do not nest.
        {"<plist><array>" + std::string(300000, ' ') + "<!--<a><a><a>--><![CDATA[<a><a>]]><true/></array></plist>", true},
    };
    testsupport::LogCapture log;
    // The deep documents run to millions of characters, so a failure prints only the first 60.
    for (const Case& c : cases) EXPECT_EQ(PlistValue::parse(c.xml, "deep.plist").has_value(), c.parses) << c.xml.substr(0, 60);
}

TEST(Plist, TextEndingInsideAUtf8SequenceIsReadWithinItsBuffer) {
    // The parser steps over a sequence by the length its lead byte announces; the sanitizer
    // build sees any read past the text.
    testsupport::LogCapture log;
    // Each tail announces more bytes than it has: C2 promises two and has one, E0 promises three
    // and has two, F0 promises four and has one or three.
    for (const char* tail : {"\xC2", "\xE0\xA0", "\xF0", "\xF0\x90\x80"}) {
        // The cut falls in a tag name, directly after an opening bracket and inside an attribute
        // value, three places where a parser scans ahead.
        for (const std::string& head : {std::string("<plist><a"), std::string("<plist><array><"), std::string("<p x='")}) {
            const std::string xml = head + tail;
            // Heap-allocated at its exact size, so nothing readable follows it.
            const std::unique_ptr<char[]> exact(new char[xml.size()]);
            std::copy(xml.begin(), xml.end(), exact.get());
            // The view carries the length, as the copy has no terminating NUL to stop at.
            EXPECT_FALSE(PlistValue::parse(std::string_view(exact.get(), xml.size()), "cut.plist").has_value()) << xml;
        }
    }
}
