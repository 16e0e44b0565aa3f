// The town's sign-in screen, invitation panel, lottery wheel and postal form in the desktop host
// under Xvfb, each reached from the town by mouse against the local game server (its state
// seeded with the player, a few draws and friends; its activity list open).
#include "GameRun.h"
#include "support/ServerDraw.h"

#include <json/json.h>

namespace {

using namespace gamerun;

constexpr uint32_t kUid = 1001;
// The title's tap on free space leads to the town, which stands from about frame 340.
const std::string kToTown = "--input 262:down:512,200 --input 264:up:512,200";

std::string tap(int frame, int x, int y) {
    return " --input " + std::to_string(frame) + ":down:" + std::to_string(x) + "," + std::to_string(y) + " --input " +
           std::to_string(frame + 2) + ":up:" + std::to_string(x) + "," + std::to_string(y);
}

class ServiceScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        writeProfile(dir.path() + "data/", 3, false, 100, 1500);
        Json::Value player(Json::objectValue);
        player["uid"] = kUid;
        player["nickname"] = "tester";
        player["gold"] = 100;
        player["chances"] = 3;
        player["inviteCount"] = 3;
        player["inviteClaimed"].append(1);
        player["draws"].append(testsupport::ServerDraw(50, "2026-12-30 10:00:00", 2, 1, 0));
        Json::Value state(Json::objectValue);
        state["nextUid"] = kUid + 1;
        state["nextDrawId"] = 100;
        state["players"][std::to_string(kUid)] = player;
        Json::Value win(Json::objectValue);
        win["nickname"] = "tester";
        win["prize"] = 2;
        state["wins"].append(win);
        std::ofstream(dir.path() + "server-state.json") << state;
        const std::string lists = dir.path() + "lists/";
        std::system(("mkdir -p '" + lists + "' && cp '" + KORVATH_SOURCE_TREE + "/content/lists/exchange_andriod.xml' '" +
                     lists + "'").c_str());
        std::ofstream(lists + "activitycache.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                                     "<root><open info=\"\">1</open></root>";
        server = std::make_unique<ServerProcess>(dir, lists);
        ASSERT_GT(server->port(), 0) << "the local server did not start";
        const std::string base = "http://127.0.0.1:" + std::to_string(server->port());
        setenv("KORVATH_GAME_SERVER_URL", (base + "/game.php?").c_str(), 1);
        setenv("KORVATH_LIST_SERVER_URL", (base + "/korvath/").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KORVATH_GAME_SERVER_URL");
        unsetenv("KORVATH_LIST_SERVER_URL");
        server->stop();
    }
    // Runs the game to the town, then the taps, and loads the shot.
    Shot run(const std::string& name, int frames, const std::string& taps) {
        const std::string file = shotPath(dir, name);
        EXPECT_EQ(runGame(dir.path() + "data/", frames, kToTown + taps, file), 0);
        Shot shot;
        EXPECT_TRUE(shot.load(file));
        return shot;
    }
    Json::Value serverPlayer() {
        server->stop();
        return server->state()["players"][std::to_string(kUid)];
    }

    testsupport::TempDir dir;
    std::unique_ptr<ServerProcess> server;
};

}  // namespace

TEST_F(ServiceScreenshot, TheSignButtonOpensTheCalendarAndSignsTodayIn) {
    // The town's sign-in button, then the screen's Sign button (today is selected).
    Shot shot = run("sign-in.png", 560, tap(350, 973, 140) + tap(470, 955, 652));
    const Json::Value signs = serverPlayer()["signs"];
    ASSERT_EQ(signs.size(), 1u) << "today was signed in on the server";
    EXPECT_EQ(signs[signs.getMemberNames().front()]["signed"].size(), 1u);
    EXPECT_TRUE(near(shot.at(60, 600), {69, 85, 101})) << "the calendar board: " << text(shot.at(60, 600));
}

TEST_F(ServiceScreenshot, TheGiftIconOpensTheInvitationPanelWhereAReachedTierIsClaimed) {
    // Three friends: the second tier is claimed by a tap.
    Shot shot = run("invitation.png", 480, tap(350, 65, 180) + tap(420, 311, 470));
    EXPECT_TRUE(near(shot.at(512, 150), {44, 62, 80})) << "the panel's board: " << text(shot.at(512, 150));
    const Json::Value claimed = serverPlayer()["inviteClaimed"];
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_EQ(claimed[1].asInt(), 2);
}

TEST_F(ServiceScreenshot, TheActivityButtonOpensTheWheelWithItsRules) {
    Shot shot = run("wheel-rules.png", 470, tap(350, 843, 70));
    EXPECT_TRUE(near(shot.at(512, 300), {52, 73, 94})) << "the rules board: " << text(shot.at(512, 300));
}

TEST_F(ServiceScreenshot, ASpinEndsOnTheWinPanel) {
    Shot shot = run("wheel-win.png", 760, tap(350, 843, 70) + tap(440, 832, 164) + tap(470, 290, 384));
    EXPECT_EQ(serverPlayer()["draws"].size(), 2u) << "one draw was made";
}

TEST_F(ServiceScreenshot, TheOwnPrizesLeadToThePostalFormWhichSendsTheTypedDetails) {
    // The winners panel's own-prize button, the list's address button, then the tip's OK.
    std::string script = tap(350, 843, 70) + tap(440, 832, 164) + tap(470, 835, 561) + tap(530, 702, 529) + tap(600, 512, 500);
    // Each jump lifts the form, its buttons with it, by 50 points.
    const char* typed[] = {"王小明", "上海", "上海", "", "人民路1号", "200001", "13800001111"};
    int frame = 620;
    for (int field = 0; field < 7; ++field) {
        if (*typed[field]) script += " --input " + std::to_string(frame) + ":text:" + typed[field];
        if (field < 6) script += tap(frame + 6, 298, 703 - 50 * field);
        frame += 12;
    }
    Shot form = run("address-form.png", frame + 10, script);
    script += tap(frame + 12, 724, 703 - 50 * 6);
    Shot sent = run("address-sent.png", frame + 80, script);
    const Json::Value draw = serverPlayer()["draws"][0];
    EXPECT_EQ(draw["addrinfo"].asInt(), 1) << "the details reached the server";
    EXPECT_EQ(draw["address"]["name"].asString(), "王小明");
    EXPECT_EQ(draw["address"]["phone"].asString(), "13800001111");
    EXPECT_EQ(draw["address"]["addr"].asString(), "上海_上海__人民路1号");
    EXPECT_TRUE(near(form.at(512, 384), {52, 73, 94}, 40)) << "the form's board: " << text(form.at(512, 384));
}
