// Painters refuse what they cannot draw, so a typo in the manifest fails the build by name.
#include "EffectPainter.h"
#include "FigurePainter.h"
#include "PackFiles.h"
#include "PicturePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace artgen {
namespace {

// Calls the painters directly and looks at the exception or at the canvas in memory; no generated
// image is read. The refusal tests build small entries by hand and spoil one field at a time. The
// others take real entries from the repository's manifest, paint them, and count or locate pixels
// by colour and alpha. Where an entry is looked up by name, an assertion stops the test before a
// null result is used.
TEST(PainterTest, UnknownLooksShapesAndSymbolsAreRefused) {
    TextPainter text;
    struct Case {
        const char* look;
        const char* shape;
        const char* symbol;
    } cases[] = {{"nope", "", ""}, {"shape", "blob", ""}, {"icon", "", "unicorn"}, {"map_nowhere", "", ""}};
    for (const Case& c : cases) {
        Picture p;
        p.name = "x";
        p.width = p.height = 16;
        p.look = c.look;
        p.shape = c.shape;
        p.symbol = c.symbol;
        EXPECT_THROW(paintPicture(p, text), std::invalid_argument) << c.look << c.shape << c.symbol;
    }
    Picture board;
    board.name = "x";
    board.width = board.height = 16;
    board.look = "panel";
    // The look itself is a known one here, so the refusal has to come from the symbol among the
    // contents.
    board.contents.push_back(Content{.symbol = "unicorn", .x = 8, .y = 8, .size = 8});
    EXPECT_THROW(paintPicture(board, text), std::invalid_argument);
}

TEST(PainterTest, UnknownMotionsBodiesWeaponsAndEffectsAreRefused) {
    Animation a;
    a.name = "x";
    a.frames = 2;
    a.width = a.height = 64;
    a.anchorX = 32;
    a.anchorY = 60;
    const Figure soldier{"", "player", "soldier", "blade", kWhite};
    a.motion = "moonwalk";
    EXPECT_THROW(paintFigureFrame(soldier, a, 0), std::invalid_argument);
    // Puts back a motion that can be drawn; otherwise the next two calls could throw for the
    // motion instead of the body or the weapon.
    a.motion = "idle";
    EXPECT_THROW(paintFigureFrame(Figure{"", "player", "dragon", "blade", kWhite}, a, 0), std::invalid_argument);
    EXPECT_THROW(paintFigureFrame(Figure{"", "player", "soldier", "banana", kWhite}, a, 0), std::invalid_argument);
    // Shows that the plain soldier does draw, so the refusals above come from the one changed
    // field. Frame 1 is the last of the two.
    EXPECT_NO_THROW(paintFigureFrame(soldier, a, 1));
    a.effect = "confetti";
    EXPECT_THROW(paintEffectFrame(a, 0), std::invalid_argument);
}

TEST(PainterTest, UnitIconNamesLeaveTheBottomToTheCallCost) {
    TextPainter text;
    // The town's unit cards write the call cost's digits across an icon's bottom 20 pixels.
    for (const char* name : {"icon/1001", "icon/1003", "icon/9002", "icon/10001"}) {
        const Picture* p = test::repositoryManifest().findPicture(name);
        ASSERT_NE(p, nullptr) << name;
        const Canvas icon = paintPicture(*p, text);
        // `under` counts name pixels in the bottom 20 rows, `named` those above. In an icon 80
        // pixels high the split falls at row 60.
        int under = 0, named = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const Colour c = icon.pixel(x, y);
                // Only nearly opaque, nearly white pixels count as the name's ink; the icon's own
                // colours are skipped.
                if (c.a < 200 || c.r < 230 || c.g < 230 || c.b < 230) continue;
                (y >= icon.height() - 20 ? under : named)++;
            }
        EXPECT_EQ(under, 0) << name << ": name pixels under the cost";
        EXPECT_GT(named, 20) << name << ": the name is drawn";
    }
}

TEST(PainterTest, TheLoadingCaptionEndsBeforeThePercentDigits) {
    TextPainter text;
    const Picture* p = test::repositoryManifest().findPicture("loading/Loading");
    ASSERT_NE(p, nullptr);
    const Canvas caption = paintPicture(*p, text);
    // The loading scene writes the percentage from 60 pixels before the caption's right edge.
    int right = -1;
    for (int y = 0; y < caption.height(); ++y)
        for (int x = 0; x < caption.width(); ++x)
            if (caption.pixel(x, y).a > 100) right = std::max(right, x);
    EXPECT_GT(right, 0) << "the caption is drawn";
    // `right` is the last column with ink. In a caption 200 pixels wide the digits start at 140,
    // and with four pixels to spare the ink must end at column 135 or before.
    EXPECT_LT(right, caption.width() - 60 - 4) << "the caption runs under the digits";
}

TEST(PainterTest, WarMapsCarryNoTitleUnderTheirLevelPointsAndCards) {
    TextPainter text;
    // map1a is also the backdrop of the row of war cards, where one war's title would mislead.
    for (const char* name : {"warselect/map1a", "warselect/map1b", "warselect/map4a"}) {
        const Picture* p = test::repositoryManifest().findPicture(name);
        ASSERT_NE(p, nullptr) << name;
        const Canvas map = paintPicture(*p, text);
        int light = 0;
        // Every second row and column is looked at, a quarter of the pixels.
        for (int y = 0; y < map.height(); y += 2)
            for (int x = 0; x < map.width(); x += 2) {
                const Colour c = map.pixel(x, y);
                // All three channels must be bright, so a strong yellow with little blue is not
                // taken for title ink.
                if (c.r > 200 && c.g > 200 && c.b > 200) ++light;
            }
        EXPECT_EQ(light, 0) << name << ": title ink";
    }
}

TEST(PainterTest, PortraitsCarryNoNameForTheStoryMirrorsThem) {
    TextPainter text;
    int portraits = 0;
    for (const Picture& p : test::repositoryManifest().pictures) {
        if (p.look != "portrait") continue;
        ++portraits;
        EXPECT_NO_THROW(paintPicture(p, text)) << p.name << ": the story's name plate shows the name";
        // Works on a copy, as the manifest is shared by the tests and const. Only the text differs
        // from the picture that has just been painted, so the text must be what is refused.
        Picture named = p;
        named.text = "战狼";
        EXPECT_THROW(paintPicture(named, text), std::invalid_argument) << p.name;
    }
    // Without this the test would pass even if no picture had the portrait look and the loop
    // checked nothing.
    EXPECT_GT(portraits, 0);
}

TEST(PainterTest, FramesLeaveTheirOpenMiddleClearToTheCorners) {
    TextPainter text;
    for (const char* name : {"warselect/selectbg", "townUI/Townbg_Fram"}) {
        const Picture* p = test::repositoryManifest().findPicture(name);
        ASSERT_NE(p, nullptr) << name;
        const Canvas frame = paintPicture(*p, text);
        // About a tenth of the shorter side: a frame of 960 x 640 is probed some 64 pixels in from
        // each edge. The points sit on the diagonals from the corners, where a rounded or
        // thickened corner would reach furthest inwards.
        const int inset = int(std::min(frame.width(), frame.height()) * 0.04f * 2.5f);
        for (const auto& [x, y] : {std::pair{inset, inset}, std::pair{frame.width() - 1 - inset, inset},
                                   std::pair{inset, frame.height() - 1 - inset},
                                   std::pair{frame.width() - 1 - inset, frame.height() - 1 - inset}})
            EXPECT_EQ(frame.pixel(x, y).a, 0) << name << " at " << x << "," << y;
    }
}

TEST(PainterTest, ColoursParseAndMix) {
    EXPECT_EQ(Colour::parse("#102030"), (Colour{0x10, 0x20, 0x30, 255}));
    // Six digits mean fully opaque; with eight the last pair is the alpha.
    EXPECT_EQ(Colour::parse("#10203040").a, 0x40);
    // In turn: no leading #, five digits, seven digits, and letters that are not hexadecimal.
    for (const char* bad : {"102030", "#12345", "#1234567", "#zz0000"}) EXPECT_THROW(Colour::parse(bad), std::invalid_argument) << bad;
    // Halfway is 127.5, which must round up and not be cut off.
    EXPECT_EQ(kBlack.mix(kWhite, 0.5f).r, 128);
    EXPECT_EQ(Colour::parse("#808080").shade(-1), kBlack);
}

}  // namespace
}  // namespace artgen
