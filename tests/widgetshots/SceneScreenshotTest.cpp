// The campaign screens on the desktop host under Xvfb: every picture found, and the parts a
// player looks for at their places (the war cards, a war map with its points, the pre-battle
// panels, the loading bar part-filled).
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
using Picture = testsupport::ShotPicture<3>;
using RGB = Picture::Colour;

bool near(RGB a, RGB b, int tolerance = 16) { return testsupport::nearColour(a, b, tolerance); }

std::string describe(RGB c) { return "(" + testsupport::colourText(c) + ")"; }

class SceneScreenshot : public ::testing::Test {
protected:
    // 0 when the screenshot was written with no resource missing.
    int shoot(const std::string& screen, int frames, const std::string& input = "") {
        return testsupport::shoot({.program = KORVATH_SCENE_SHOT, .arguments = "--screen " + screen, .frames = frames,
                                   .screenshot = dir.path() + screen + ".png", .dataFolder = dir.path() + "data",
                                   .resources = KORVATH_RESOURCE_ROOT, .input = input},
                                  shot);
    }
    // The most common opaque colour of a picture (its main paint).
    static RGB mainColour(const std::string& name) {
        Picture picture;
        EXPECT_TRUE(picture.load(std::string(KORVATH_RESOURCE_ROOT) + "/" + name + ".png")) << name;
        std::vector<std::pair<RGB, int>> counts;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.alphaAt(x, y) < 250) continue;
                const RGB c = picture.at(x, y);
                auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return near(e.first, c, 8); });
                if (it == counts.end()) counts.push_back({c, 1});
                else ++it->second;
            }
        auto best = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return best == counts.end() ? RGB{-100, -100, -100} : best->first;
    }
    static RGB pictureColour(const std::string& name, int x, int y) {
        Picture picture;
        EXPECT_TRUE(picture.load(std::string(KORVATH_RESOURCE_ROOT) + "/" + name + ".png")) << name;
        return picture.at(x, y);
    }

    testsupport::TempDir dir;
    Picture shot;
};

}  // namespace

TEST_F(SceneScreenshot, TheWarCardsStandInARow) {
    ASSERT_EQ(shoot("cards", 20), 0);
    // Four cards at mid-height leave five gaps of the board background between them.
    EXPECT_GE(shot.coloursOnRow(384), 4);
    const RGB card = pictureColour("warselect/card1s", 40, 200);
    bool found = false;
    for (int x = 0; x < 300 && !found; x += 2) found = near(shot.at(x, 330), card);
    EXPECT_TRUE(found) << "card 1's colour on the left: " << describe(card);
}

TEST_F(SceneScreenshot, AWarMapShowsItsLevelPoints) {
    ASSERT_EQ(shoot("map", 30), 0);
    const RGB current = mainColour("warselect/curfightpoint");
    int hits = 0;
    for (int y = 80; y < 768; y += 3)
        for (int x = 0; x < 1024; x += 3) hits += near(shot.at(x, y), current, 10);
    EXPECT_GT(hits, 5) << "the current level's point " << describe(current);
    EXPECT_GT(shot.coloursOnRow(400), 6);
}

TEST_F(SceneScreenshot, ThePrebattleSceneShowsTheSoldierPanel) {
    ASSERT_EQ(shoot("soldiers", 70), 0);
    const RGB panel = pictureColour("SoldierSkillSelect/SoldierSelectBg", 350, 20);
    EXPECT_TRUE(near(shot.at(370, 768 - 20 - 540), panel)) << describe(shot.at(370, 768 - 20 - 540)) << " vs " << describe(panel);
    EXPECT_GT(shot.coloursOnRow(85), 4) << "the five slots along the bottom";
}

TEST_F(SceneScreenshot, ThePrebattleSceneShowsTheSkillPanel) {
    ASSERT_EQ(shoot("skills", 130), 0);
    const RGB panel = pictureColour("SoldierSkillSelect/SkillSelectBg", 20, 20);
    EXPECT_TRUE(near(shot.at(40, 768 - 20 - 540), panel) || near(shot.at(30, 300), panel))
        << describe(shot.at(40, 768 - 20 - 540)) << " vs " << describe(panel);
}

TEST_F(SceneScreenshot, TheLoadingBarIsPartFilled) {
    ASSERT_EQ(shoot("loading", 90), 0);
    const RGB bar = pictureColour("loading/bar", 5, 15);
    // The bar starts 10 in from the frame's left edge: filled at its start, not yet at its end.
    const int left = 512 - 300 + 10, y = 384 - 26 + 11 + 15;
    EXPECT_TRUE(near(shot.at(left + 4, y), bar)) << describe(shot.at(left + 4, y));
    EXPECT_FALSE(near(shot.at(left + 570, y), bar)) << describe(shot.at(left + 570, y));
}

TEST_F(SceneScreenshot, ByMouseACardOpensItsMapAndALevelPointLeadsToThePrebattleScene) {
    // Window pixels, origin top left: card 2 (x 280-500), then war 2's current point, level 14
    // at map (842, 474), which the map's scale of 1 puts at window (842, 768 - 80 - 474). The
    // loading of type 1 then fades to the pre-battle scene.
    ASSERT_EQ(shoot("cards", 200, "--input 30:down:390,400 --input 32:up:390,400 --input 80:down:842,214 --input 82:up:842,214"), 0);
    const RGB button = mainColour("SoldierSkillSelect/ContinueBtn");
    int hits = 0;
    for (int x = 840; x < 1010; x += 2) hits += near(shot.at(x, 80), button);
    EXPECT_GT(hits, 10) << "the Continue button " << describe(button);
}

TEST_F(SceneScreenshot, ByMouseASoldierCardFillsASlot) {
    // The fourth soldier card of row 1 (shield guard) sits at panel (20 + 605, 768 - 20 - 560 + 448).
    const RGB empty = mainColour("SoldierSkillSelect/soldiernull");
    ASSERT_EQ(shoot("soldiers", 90, "--input 60:down:625,130 --input 62:up:625,130"), 0);
    const RGB filled = mainColour("SoldierSkillSelect/HeroNull");
    // Slot 4 (x = 3 * 145 + 95 = 530) now shows the filled frame.
    bool found = false;
    for (int x = 470; x < 590 && !found; ++x)
        for (int y = 10; y < 160 && !found; ++y) found = near(shot.at(x, y), filled, 10);
    EXPECT_TRUE(found) << "filled " << describe(filled) << ", empty " << describe(empty);
}

TEST_F(SceneScreenshot, TheTownLessonDimsTheTownAroundTheStartButton) {
    ASSERT_EQ(shoot("town-lesson", 60), 0);
    const RGB town{40, 70, 50};
    // Dimmed in the middle, the town's own colour through the hole at the bottom right.
    EXPECT_FALSE(near(shot.at(512, 500), town)) << describe(shot.at(512, 500));
    int lit = 0;
    for (int x = 700; x < 1024; x += 4)
        for (int y = 0; y < 200; y += 4) lit += near(shot.at(x, y), town, 10);
    EXPECT_GT(lit, 20) << "the spotlight over the start button";
    EXPECT_GT(shot.coloursOnRow(60), 2) << "the message box along the bottom";
}

TEST_F(SceneScreenshot, TheBattleLessonShowsItsMessageAndSpotlight) {
    ASSERT_EQ(shoot("battle-lesson", 60), 0);
    const RGB field{120, 100, 70};
    EXPECT_FALSE(near(shot.at(900, 700), field)) << "dimmed: " << describe(shot.at(900, 700));
    int lit = 0;
    for (int x = 0; x < 1024; x += 4)
        for (int y = 200; y < 768; y += 4) lit += near(shot.at(x, y), field, 10);
    EXPECT_GT(lit, 20) << "the spotlight over the hero";
    EXPECT_GT(shot.coloursOnRow(60), 2) << "the lesson's message box";
}

TEST_F(SceneScreenshot, TheOpeningStoryShowsBothSpeakersPortraits) {
    ASSERT_EQ(shoot("dialogue", 420), 0);
    const RGB left = mainColour("warselect/role_zhanlang");
    const RGB right = mainColour("warselect/role_wangai");
    int leftHits = 0, rightHits = 0;
    for (int y = 100; y < 450; y += 4) {
        for (int x = 0; x < 300; x += 4) leftHits += near(shot.at(x, y), left, 12);
        for (int x = 724; x < 1024; x += 4) rightHits += near(shot.at(x, y), right, 12);
    }
    EXPECT_GT(leftHits, 20) << "the left speaker " << describe(left);
    EXPECT_GT(rightHits, 20) << "the right speaker " << describe(right);
}

TEST_F(SceneScreenshot, AComicPageShowsItsPictureAndCaption) {
    ASSERT_EQ(shoot("comic", 390), 0);
    const RGB page = mainColour("warselect/bat1_page1_1");
    int hits = 0;
    for (int y = 384; y < 768; y += 4)
        for (int x = 0; x < 1024; x += 4) hits += near(shot.at(x, y), page, 12);
    EXPECT_GT(hits, 50) << "the first picture, top half " << describe(page);
    EXPECT_GT(shot.coloursOnRow(70), 2) << "the caption box with its text";
}
