// The first scenes in the desktop host under Xvfb: the title with the nickname panel for a new
// player, the town for a player at the start of the campaign and for an advanced one (their
// profiles written before the run, a tap on the title leads on), and a new player who registers
// by mouse and keyboard against the local game server and reaches the town.
#include "GameRun.h"

#include <json/json.h>

namespace {

using namespace gamerun;

// The title's name step comes about 4 s in; the tap on free space leads to the town.
constexpr const char* kTapToTown = "--input 262:down:512,200 --input 264:up:512,200";
constexpr int kTownFrames = 340;
// Colours of the placeholder art at fixed points of the town.
constexpr RGB kGrass{106, 154, 74};
constexpr RGB kPath{190, 166, 120};
constexpr RGB kPlusPlate{34, 102, 51};

}  // namespace

TEST(TitleTownScreenshot, TitleShowsTheNicknamePanelToANewPlayer) {
    testsupport::TempDir dir;
    const std::string shot = shotPath(dir, "title.png");
    ASSERT_EQ(runGame(dir.path() + "data/", 280, "", shot), 0);
    Shot title;
    ASSERT_TRUE(title.load(shot));
    // The panel has slid to the centre: its gold frame and dark inside, the edit box's light
    // border (300 x 50 at (512, 419)) and the green OK button at (250, 90) inside the panel.
    struct Point {
        int x, y;
        RGB colour;
    };
    for (const Point& p : {Point{512, 239, {193, 148, 88}}, Point{300, 300, {64, 82, 100}},
                           Point{512, 395, {238, 238, 238}}, Point{512, 443, {238, 238, 238}},
                           Point{450, 330, {85, 153, 119}}}) {
        EXPECT_TRUE(near(title.at(p.x, p.y), p.colour)) << p.x << "," << p.y << ": " << text(title.at(p.x, p.y));
    }
}

TEST(TitleTownScreenshot, TownOfAPlayerAtTheStart) {
    testsupport::TempDir dir;
    const std::string data = dir.path() + "data/";
    writeProfile(data, 1, false, 20, 500);
    const std::string shot = shotPath(dir, "town-start.png");
    ASSERT_EQ(runGame(data, kTownFrames, kTapToTown, shot), 0);
    Shot town;
    ASSERT_TRUE(town.load(shot));
    EXPECT_TRUE(near(town.at(513, 384), kGrass)) << "the town map: " << text(town.at(513, 384));
    EXPECT_TRUE(near(town.at(569, 88), kPath)) << "no endless button: " << text(town.at(569, 88));
    EXPECT_TRUE(near(town.at(715, 80), kPath)) << "no rush button: " << text(town.at(715, 80));
    EXPECT_TRUE(near(town.at(228, 668), kPlusPlate)) << "the shop-plus button: " << text(town.at(228, 668));
}

TEST(TitleTownScreenshot, TownOfAnAdvancedPlayer) {
    testsupport::TempDir dir;
    const std::string data = dir.path() + "data/";
    writeProfile(data, 25, true, 9876, 543210);
    const std::string shot = shotPath(dir, "town-advanced.png");
    ASSERT_EQ(runGame(data, kTownFrames, kTapToTown, shot), 0);
    Shot town;
    ASSERT_TRUE(town.load(shot));
    EXPECT_TRUE(near(town.at(513, 384), kGrass)) << "the town map: " << text(town.at(513, 384));
    EXPECT_TRUE(near(town.at(569, 88), {119, 68, 187})) << "the endless button: " << text(town.at(569, 88));
    EXPECT_TRUE(near(town.at(715, 80), {221, 153, 136})) << "the rush button: " << text(town.at(715, 80));
}

TEST(TitleTownScreenshot, ANewPlayerRegistersByMouseAndReachesTheTown) {
    testsupport::TempDir dir;
    ServerProcess server(dir);
    ASSERT_GT(server.port(), 0) << "the local server did not start";
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    setenv("KORVATH_GAME_SERVER_URL", (base + "/game.php?").c_str(), 1);
    setenv("KORVATH_LIST_SERVER_URL", (base + "/korvath/").c_str(), 1);
    // The edit box at (512, 419) and the OK button at (512, 324) in design points; then a tap on
    // free space once the name plate shows.
    const std::string script =
        "--input 262:down:512,349 --input 263:up:512,349 --input 270:text:tester "
        "--input 280:down:512,444 --input 281:up:512,444 --input 340:down:512,200 --input 341:up:512,200";
    const std::string shot = shotPath(dir, "registered-town.png");
    ASSERT_EQ(runGame(dir.path() + "data/", 440, script, shot), 0);
    unsetenv("KORVATH_GAME_SERVER_URL");
    unsetenv("KORVATH_LIST_SERVER_URL");
    server.stop();

    Shot town;
    ASSERT_TRUE(town.load(shot));
    // A new player's town opens with the opening story's narration over a black screen.
    EXPECT_TRUE(near(town.at(100, 600), {0, 0, 0})) << "the opening story: " << text(town.at(100, 600));
    const Json::Value state = server.state();
    ASSERT_TRUE(state["players"].isObject());
    ASSERT_EQ(state["players"].size(), 1u);
    EXPECT_EQ(state["players"][state["players"].getMemberNames().front()]["nickname"].asString(), "tester");
}
