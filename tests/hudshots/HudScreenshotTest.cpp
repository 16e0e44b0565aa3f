// The battle HUD on the desktop host under Xvfb: mid-battle, paused by a mouse click on the
// pause button, its settings switched by mouse, the revive offer, and the won and lost result
// panels, each checked at the places where the layout puts its parts.
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Picture = testsupport::ShotPicture<4>;
using RGBA = Picture::Colour;

int brightness(RGBA c) { return (c[0] + c[1] + c[2]) / 3; }
bool near(RGBA a, RGBA b, int tolerance = 15) { return testsupport::nearColour(a, b, tolerance); }
std::string describe(RGBA c) { return "(" + testsupport::colourText(c) + ")"; }
bool reddish(RGBA c) { return c[0] > 180 && c[1] < 100 && c[2] < 100; }
bool greenish(RGBA c) { return c[1] > c[0] + 40 && c[1] > c[2] + 20; }

// The result and revive panels' body colour.
const RGBA kPanelBody{56, 70, 81, 255};
// Places in the window (design points, bottom left): the health fill, the pause button, the sky
// over the field, the resume button, the revive OK button, the panels' body, the first star
// (red) and the WeChat share button.
const int kHealthFill[] = {200, 728};
const int kPauseButton[] = {972, 740};
const int kSky[] = {512, 600};
const int kResume[] = {768, 400};
const int kReviveOk[] = {360, 256};
const int kPanel[] = {512, 384};
const int kRedStar[] = {358, 464};
const int kWeChat[] = {512, 108};
const int kMusicSwitchRight[] = {600, 444};
const int kSoundSwitchRight[] = {600, 379};
}  // namespace

class HudScreenshot : public ::testing::Test {
protected:
    // Plays the stage for `frames`; 0 when the screenshot was written with no resource missing.
    int shoot(const std::string& stage, int frames, const std::string& input = "") {
        return testsupport::shoot({.program = KORVATH_HUD_SHOT, .arguments = "--stage " + stage, .frames = frames,
                                   .screenshot = dir.path() + stage + ".png", .dataFolder = dir.path() + "data",
                                   .resources = KORVATH_RESOURCE_ROOT, .input = input, .log = dir.path() + stage + ".log"},
                                  shot);
    }
    testsupport::TempDir dir;
    Picture shot;
};

TEST_F(HudScreenshot, MidBattleTheHudLiesOverTheField) {
    // The hero is walked right by a held mouse button, into the first enemies.
    ASSERT_EQ(shoot("battle", 1200, "--input 60:down:900,400 --input 1000:up:900,400"), 0);
    EXPECT_TRUE(reddish(shot.at(kHealthFill[0], kHealthFill[1]))) << describe(shot.at(kHealthFill[0], kHealthFill[1]));
    EXPECT_LT(brightness(shot.at(kPauseButton[0], kPauseButton[1])), 110);
    EXPECT_GT(brightness(shot.at(kSky[0], kSky[1])), 150);
}

TEST_F(HudScreenshot, AMouseClickOnThePauseButtonDimsTheBattleUnderThePauseMenu) {
    ASSERT_EQ(shoot("pause", 400, "--input 360:down:972,52 --input 362:up:972,52"), 0);
    EXPECT_LT(brightness(shot.at(kSky[0], kSky[1])), 70) << describe(shot.at(kSky[0], kSky[1]));
    EXPECT_TRUE(greenish(shot.at(kResume[0], kResume[1]))) << describe(shot.at(kResume[0], kResume[1]));
}

TEST_F(HudScreenshot, TheSettingsPanelOpensFromThePauseMenuAndItsMusicSwitchTurnsOffByMouse) {
    // Clicks: the pause button, the settings gear, the music switch (window pixels, top left).
    ASSERT_EQ(shoot("settings", 480,
                    "--input 360:down:972,52 --input 362:up:972,52 --input 400:down:70,698 --input 402:up:70,698 "
                    "--input 440:down:582,324 --input 442:up:582,324"),
              0);
    // Each switch's right half shows green while on, grey once off.
    EXPECT_FALSE(greenish(shot.at(kMusicSwitchRight[0], kMusicSwitchRight[1])))
        << describe(shot.at(kMusicSwitchRight[0], kMusicSwitchRight[1]));
    EXPECT_TRUE(greenish(shot.at(kSoundSwitchRight[0], kSoundSwitchRight[1])))
        << describe(shot.at(kSoundSwitchRight[0], kSoundSwitchRight[1]));
}

TEST_F(HudScreenshot, TheReviveOfferCoversTheFieldWithItsButtons) {
    ASSERT_EQ(shoot("revive", 520), 0);
    EXPECT_TRUE(greenish(shot.at(kReviveOk[0], kReviveOk[1]))) << describe(shot.at(kReviveOk[0], kReviveOk[1]));
    EXPECT_TRUE(near(shot.at(kPanel[0], kPanel[1]), kPanelBody)) << describe(shot.at(kPanel[0], kPanel[1]));
}

TEST_F(HudScreenshot, AWonBattleShowsItsStarAndTheShareButtons) {
    ASSERT_EQ(shoot("win", 660), 0);
    EXPECT_TRUE(near(shot.at(kPanel[0], kPanel[1]), kPanelBody)) << describe(shot.at(kPanel[0], kPanel[1]));
    EXPECT_TRUE(reddish(shot.at(kRedStar[0], kRedStar[1]))) << describe(shot.at(kRedStar[0], kRedStar[1]));
    EXPECT_TRUE(greenish(shot.at(kWeChat[0], kWeChat[1]))) << describe(shot.at(kWeChat[0], kWeChat[1]));
}

TEST_F(HudScreenshot, ALostBattleShowsNoStarAndNoShareButtons) {
    ASSERT_EQ(shoot("lose", 700), 0);
    EXPECT_TRUE(near(shot.at(kPanel[0], kPanel[1]), kPanelBody)) << describe(shot.at(kPanel[0], kPanel[1]));
    EXPECT_TRUE(near(shot.at(kRedStar[0], kRedStar[1]), kPanelBody)) << describe(shot.at(kRedStar[0], kRedStar[1]));
    EXPECT_FALSE(greenish(shot.at(kWeChat[0], kWeChat[1]))) << describe(shot.at(kWeChat[0], kWeChat[1]));
}
