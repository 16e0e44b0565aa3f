// A new player's first path through the desktop host under Xvfb, by mouse alone, against the
// local game server in this process: the title, the nickname typed and registered, the town, the
// barracks' list dialog, the war board, the first war's map, the pre-battle soldier and skill
// choice, the loading screen and the battle with its HUD and pause menu. Every step is its own run
// on the same data folder, each replaying the taps so far; every shot must show a picture (not one
// flat colour), differ from the step before, and the host must report no missing resource. The
// guided tutorial, which has runs of its own, is put behind the player first, so the walk sees the
// screens as they are without its spotlights.
#include "engine/FileUtils.h"

#include "support/LoopbackGameServer.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/TutorialDone.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

using RGB = std::array<int, 3>;

bool near(RGB a, RGB b, int tolerance = 24) { return testsupport::nearColour(a, b, tolerance); }

// The shared picture reader, with what a walk compares between its steps.
class Png : public testsupport::ShotPicture<3> {
public:
    // True when some pixel of the box (design points) shows the colour.
    bool shows(RGB colour, int left, int bottom, int right, int top, int tolerance) const {
        for (int y = bottom; y < top; y += 2)
            for (int x = left; x < right; x += 2)
                if (near(at(x, y), colour, tolerance)) return true;
        return false;
    }
};

std::string text(RGB c) { return testsupport::colourText(c); }

// A tap in window pixels from the top left, the button released two frames later.
std::string tap(int frame, int x, int y) {
    const std::string at = std::to_string(x) + "," + std::to_string(y);
    return " --input " + std::to_string(frame) + ":down:" + at + " --input " + std::to_string(frame + 2) + ":up:" + at;
}

// The first run types the name and registers; later runs start on the title of a known player.
const std::string kRegister = tap(262, 512, 349) + " --input 270:text:walker" + tap(280, 512, 444);
const std::string kToTown = tap(262, 512, 200);
const std::string kToBoard = kToTown + tap(340, 912, 697);
const std::string kToLevel = kToBoard + tap(420, 127, 544) + tap(560, 695, 345);
// The militia card, start; the first skill card, start.
const std::string kToBattle = kToLevel + tap(760, 130, 130) + tap(800, 922, 683) + tap(900, 130, 130) + tap(930, 922, 683);

class PlaythroughScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server.port(), 0);
        std::filesystem::create_directories(dir.path() + "data/");
        engine::FileUtils::getInstance().setWritablePath(dir.path() + "data/");
        ASSERT_TRUE(testsupport::SaveFinishedTutorial());
    }
    // One step: the taps from the start, the shot after `frames` frames. The shot must show a
    // picture, differ from the previous step's, and no resource may be missing (exit status 3).
    void step(const std::string& name, int frames, const std::string& taps) {
        SCOPED_TRACE(name);
        const char* keep = std::getenv("KORVATH_SHOT_DIR");
        const std::string path = (keep && *keep ? std::string(keep) + "/" : dir.path()) + "walk-" + name + ".png";
        const std::string command = std::string("'") + KORVATH_DESKTOP_HOST + "' --size 1024x768 --frames " +
                                    std::to_string(frames) + " --screenshot '" + path + "' --data '" + dir.path() +
                                    "data/' " + taps + " >'" + dir.path() + name + ".log' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        ASSERT_NE(WEXITSTATUS(status), 3) << "resources were missing; see " << dir.path() << name << ".log";
        ASSERT_EQ(WEXITSTATUS(status), 0) << command;
        Png next;
        ASSERT_TRUE(next.load(path));
        EXPECT_GT(next.colourCount(), 24u) << "a blank screen";
        if (shot.width()) {
            EXPECT_GT(next.changedShare(shot), 0.05) << "the screen did not change";
        }
        shot = next;
    }

    testsupport::TempDir dir;
    testsupport::LoopbackGameServer server{dir.path() + "server.db", std::string(KORVATH_SOURCE_TREE) + "/content/lists"};
    Png shot;
};

}  // namespace

TEST_F(PlaythroughScreenshot, ANewPlayerWalksFromTheTitleIntoABattleByMouse) {
    step("title", 280, "");
    step("registered-town", 440, kRegister + tap(340, 512, 200));
    EXPECT_TRUE(near(shot.at(513, 384), {106, 154, 74})) << "the town's grass: " << text(shot.at(513, 384));
    step("barracks", 400, kToTown + tap(340, 329, 568));
    step("war-board", 420, kToBoard);
    // The boards' first row of cards reaches their top edge: no title may be painted there.
    constexpr RGB kBoardTitle{255, 230, 150};
    step("pre-battle", 800, kToLevel);
    EXPECT_FALSE(shot.shows(kBoardTitle, 40, 660, 720, 740, 30)) << "a title under the soldier cards";
    step("skills", 900, kToLevel + tap(760, 130, 130) + tap(800, 922, 683));
    EXPECT_FALSE(shot.shows(kBoardTitle, 40, 660, 720, 740, 30)) << "a title under the skill cards";
    step("battle", 1300, kToBattle);
    // The HUD: the pause button's light bars at the top right.
    EXPECT_TRUE(near(shot.at(962, 718), {238, 238, 238}, 40)) << "the pause button: " << text(shot.at(962, 718));
    step("paused", 1400, kToBattle + tap(1300, 970, 50));
    // Back, restart and resume: plain faces, their captions written below them (one text each).
    for (int centre : {256, 512, 768})
        EXPECT_FALSE(shot.shows({255, 255, 255}, centre - 100, 372, centre + 100, 396, 30)) << "text on the button at " << centre;
}
