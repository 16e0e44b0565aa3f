// Boards whose screens write figures on them carry the captions of those figures beside the
// places the digits go, and boards the game writes nothing on carry what they are about; no
// painted word reaches a place where the game writes or puts a button of its own.
#include "PackFiles.h"
#include "PicturePainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace artgen {
namespace {

// A box in picture pixels from the bottom left, as the game places a board's children.
struct Box {
    float left, bottom, right, top;
};

// A row of up to `digits` digit frames (25 apart, 30 high) centred on a point, as NumberSprite writes it.
Box digitsAt(float x, float y, int digits) {
    const float half = (digits - 1) * 25 / 2.0f + 11;
    return {x - half, y - 15, x + half, y + 15};
}

// A picture of the given size centred on a point (buttons, the name box).
Box centredOn(float x, float y, float width, float height) {
    return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
}

// The picture painted with and without its contents.
struct Painted {
    Canvas with, without;

    Painted(const Picture& picture, TextPainter& text) : with(paintPicture(picture, text)), without(bareOf(picture, text)) {}
    static Canvas bareOf(Picture picture, TextPainter& text) {
        picture.contents.clear();
        return paintPicture(picture, text);
    }
    // Pixels the contents change inside the box.
    int contentPixels(const Box& box) const {
        int changed = 0;
        for (int y = 0; y < with.height(); ++y) {
            const float up = float(with.height() - y);
            if (up < box.bottom || up > box.top) continue;
            for (int x = 0; x < with.width(); ++x)
                if (float(x) >= box.left && float(x) <= box.right && !(with.pixel(x, y) == without.pixel(x, y))) ++changed;
        }
        return changed;
    }
};

struct Board {
    const char* picture;
    std::vector<Box> written;   // where the screen writes figures or puts its buttons
    std::vector<Box> captions;  // where the board must carry words
};

TEST(BoardContentsTest, BoardsCaptionTheirFiguresAndKeepClearOfWhatTheGameWrites) {
    const std::vector<Box> giftButtons{centredOn(220, 70, 180, 70), centredOn(500, 70, 180, 70), centredOn(700, 330, 64, 64)};
    const Board boards[] = {
        // Silver, gold and honour of the battle.
        {"FightSceneIcons/ResultUIbg", {digitsAt(520, 190, 6), digitsAt(520, 130, 6), digitsAt(520, 75, 6)},
         {{250, 175, 440, 205}, {250, 115, 440, 145}, {250, 60, 440, 90}}},
        // The rush stage, its action points, and the reward beside its silver icon; the start button.
        {"LevelRushUI/CentBg",
         {digitsAt(350, 365, 5), digitsAt(350, 290, 5), digitsAt(350, 212, 5), centredOn(240, 212, 30, 30), centredOn(250, 95, 200, 80)},
         {{40, 350, 220, 380}, {40, 275, 220, 305}, {40, 197, 220, 227}}},
        {"LevelRushUI/RushInfo", {}, {{10, 40, 350, 240}}},
        // The current and the best endless score.
        {"EndlessUI/ScoreBg", {digitsAt(425, 295, 7), digitsAt(425, 210, 7)}, {{60, 280, 330, 310}, {60, 195, 330, 225}}},
        {"EndlessUI/Endlessinfo", {}, {{10, 40, 350, 240}}},
        // The lottery's draws left; its rules, under the close button at the top right.
        {"dial/prizeCount", {digitsAt(136, 30, 2)}, {{10, 15, 115, 45}}},
        {"dial/ruleBg", {centredOn(668, 468, 64, 64)}, {{40, 100, 660, 400}}},
        // The first-purchase gift, its not-yet and granted boxes.
        {"townUI/shouChong/bg", giftButtons, {{60, 150, 640, 390}}},
        {"townUI/shouChong/notBg", {centredOn(150, 170, 160, 64), centredOn(450, 170, 160, 64)}, {{20, 220, 580, 310}}},
        {"townUI/shouChong/yesBg", {centredOn(600, 400, 64, 64)}, {{40, 50, 560, 300}}},
        // The invitation board: the inviter's name box, the submit button, the count and the tiers.
        {"townUI/awards/AwardsBg",
         {centredOn(217, 494, 327, 64), centredOn(642.5f, 504, 160, 64), digitsAt(387, 429, 2), {21, 122, 977, 338},
          centredOn(973, 638, 64, 64)},
         {{54, 532, 400, 560}, {200, 414, 360, 444}}},
        // Each tier shows its prizes under its title.
        {"townUI/awards/FirstAwards", {}, {{10, 60, 150, 140}}},
        {"townUI/awards/SecondAwards", {}, {{10, 60, 150, 140}}},
        {"townUI/awards/ThirdAwards", {}, {{10, 30, 150, 145}}},
        {"townUI/awards/FourthAwards", {}, {{10, 30, 150, 145}}},
        {"townUI/awards/FifthAwards", {}, {{10, 30, 150, 145}}},
    };
    TextPainter text;
    for (const Board& board : boards) {
        SCOPED_TRACE(board.picture);
        const Picture* picture = test::repositoryManifest().findPicture(board.picture);
        ASSERT_NE(picture, nullptr);
        const Painted painted(*picture, text);
        for (const Box& box : board.written) EXPECT_EQ(painted.contentPixels(box), 0) << "ink at " << box.left << "," << box.bottom;
        for (const Box& box : board.captions) EXPECT_GT(painted.contentPixels(box), 200) << "no words at " << box.left << "," << box.bottom;
    }
}

}  // namespace
}  // namespace artgen
