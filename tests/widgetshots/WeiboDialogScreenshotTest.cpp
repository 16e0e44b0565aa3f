// The microblog share dialog on the desktop host under Xvfb: the board centred, Close and Send in
// its top corners, the chosen picture below the text, and the counter black, or red past 140.
#include "ShotPicture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
using widgetshots::describe;
using widgetshots::near;
using widgetshots::Picture;
using widgetshots::RGBA;

// The board's bottom-left corner in the window: 960 x 640 centred on 1024 x 768.
constexpr int kBoardX = 32, kBoardY = 64;

Picture resource(const std::string& name) {
    Picture picture = widgetshots::resourcePicture(name);
    EXPECT_GT(picture.width(), 0) << name;
    return picture;
}

class WeiboDialogScreenshot : public ::testing::Test {
protected:
    // 0 when the screenshot was written with no resource missing.
    int shoot(int kind, bool longText) {
        const std::string name = "weibo" + std::to_string(kind) + (longText ? "long" : "");
        return widgetshots::runShot(KORVATH_WEIBO_SHOT, "--kind " + std::to_string(kind) + (longText ? " --long" : ""),
                                    dir.path() + name + ".png", dir.path() + "data", shot);
    }
    RGBA boardAt(int x, int y) const { return shot.at(kBoardX + x, kBoardY + y); }
    // Pixels around a point of the board that match the colour.
    int countNear(int cx, int cy, int radius, RGBA colour, int tolerance) const {
        int count = 0;
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x) count += near(boardAt(x, y), colour, tolerance);
        return count;
    }

    testsupport::TempDir dir;
    Picture shot;
};

}  // namespace

TEST_F(WeiboDialogScreenshot, BoardButtonsPictureAndCounter) {
    ASSERT_EQ(shoot(1, false), 0);
    const Picture board = resource("WeiBoUI/bg_land@2x.png"), button = resource("WeiBoUI/btn@2x.png");
    EXPECT_TRUE(near(shot.at(60, 60), {30, 60, 40, 255}, 2)) << "the scene shows around the board";
    EXPECT_TRUE(near(boardAt(5, 5), board.at(5, 5))) << "board corner " << describe(boardAt(5, 5));
    EXPECT_TRUE(near(boardAt(954, 634), board.at(954, 634))) << "board's far corner";
    // Buttons at (70, 590) and (890, 590); their captions sit on the middle, so look at an end.
    EXPECT_TRUE(near(boardAt(70 - 55, 590), button.at(5, 30))) << "Close " << describe(boardAt(15, 590));
    EXPECT_TRUE(near(boardAt(890 + 55, 590), button.at(115, 30))) << "Send " << describe(boardAt(945, 590));

    // The picture, scaled by 2, centred at (480, 160): one of the five share pictures.
    bool onePicture = false;
    for (int n = 1; n <= 5; ++n) {
        const Picture picture = resource("weixin" + std::to_string(n) + ".jpg");
        onePicture = onePicture || (near(boardAt(480 - 190, 160 - 110), picture.at(5, 5)) &&
                                    near(boardAt(480 + 190, 160 + 110), picture.at(195, 115)));
    }
    EXPECT_TRUE(onePicture) << "share picture " << describe(boardAt(290, 50));
    // The text sits between the top row and the picture, inside the board.
    int ink = 0;
    for (int y = 290; y < 540; ++y)
        for (int x = 0; x < 960; ++x) ink += !near(boardAt(x, y), board.at(x, y), 40);
    EXPECT_GT(ink, 500) << "share text drawn on the board";
    int outside = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < kBoardX; ++x) outside += !near(shot.at(x, y), {30, 60, 40, 255}, 2);
    EXPECT_EQ(outside, 0) << "nothing spills out of the board on the left";
    EXPECT_EQ(countNear(630, 240, 12, {255, 0, 0, 255}, 60), 0) << "the counter is not red";
    EXPECT_GT(countNear(630, 240, 12, {0, 0, 0, 255}, 60), 5) << "the counter is drawn in black";
}

TEST_F(WeiboDialogScreenshot, CounterTurnsRedPastTheLimit) {
    ASSERT_EQ(shoot(2, true), 0);
    EXPECT_GT(countNear(630, 240, 12, {255, 0, 0, 255}, 60), 5) << "the counter is red";
    EXPECT_EQ(countNear(630, 240, 12, {0, 0, 0, 255}, 60), 0) << "and no longer black";
}
