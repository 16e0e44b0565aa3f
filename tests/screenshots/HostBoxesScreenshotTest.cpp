// The desktop host's own boxes under Xvfb, answered by mouse as a player's clicks reach the host:
// Escape on the title asks Quit or Stay in the game window (Stay goes back, Quit ends the game and
// keeps the setting just changed), and a store purchase under --pay ask puts its Pay/Cancel box in
// the window, where Pay buys the gold on the local server.
#include "GameRun.h"

#include <json/json.h>

#include <filesystem>
#include <optional>

namespace {

using namespace gamerun;

constexpr uint32_t kUid = 1001;

std::string tap(int frame, int x, int y) {
    return " --input " + std::to_string(frame) + ":down:" + std::to_string(x) + "," + std::to_string(y) + " --input " +
           std::to_string(frame + 2) + ":up:" + std::to_string(x) + "," + std::to_string(y);
}
std::string back(int frame) { return " --input " + std::to_string(frame) + ":back"; }

// The host box: its panel's inside and its two buttons (taps in window pixels from the top left,
// shots read in design points from the bottom left).
constexpr RGB kBoxInside{43, 56, 74};
constexpr int kActX = 382, kKeepX = 642, kButtonY = 469, kButtonTopShot = 768 - kButtonY + 25;
constexpr RGB kActFill{51, 115, 191}, kKeepFill{107, 107, 107};
constexpr RGB kSwitchOff{153, 153, 153};

bool showsBox(const Shot& shot) {
    return near(shot.at(250, 300), kBoxInside, 12) && near(shot.at(kActX, kButtonTopShot), kActFill, 12) &&
           near(shot.at(kKeepX, kButtonTopShot), kKeepFill, 12);
}

class HostBoxesScreenshot : public ::testing::Test {
protected:
    void SetUp() override { writeProfile(data, 3, false, 100, 1500); }
    // The profile's music switch as its save file holds it.
    bool savedMusicOn() const {
        engine::FileUtils::getInstance().setWritablePath(data);
        ConfigData saved;
        saved.InitConfig();
        return saved.getSystemState(1);
    }

    testsupport::TempDir dir;
    std::string data = dir.path() + "data/";
};

// The title's settings button, then its music switch, once the title stands (about frame 260).
const std::string kMusicOff = tap(270, 100, 668) + tap(330, 582, 324);

}  // namespace

TEST_F(HostBoxesScreenshot, EscapeOnTheTitleAsksQuitOrStayAndQuittingKeepsTheChangedSetting) {
    ASSERT_TRUE(savedMusicOn());
    struct Case {
        const char* name;
        std::string after;  // the answer after Escape
        bool boxShown;
        bool ends;  // the game ends before its last frame (no shot)
    } cases[] = {
        {"exit-asked.png", "", true, false},
        {"exit-stay.png", tap(400, kKeepX, kButtonY), false, false},
        {"exit-escape-again.png", back(400), false, false},
        {"exit-quit.png", tap(400, kActX, kButtonY), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = shotPath(dir, c.name);
        std::filesystem::remove(file);
        EXPECT_EQ(runGame(data, 440, kMusicOff + back(380) + c.after, file), 0);
        if (c.ends) {
            EXPECT_FALSE(std::filesystem::exists(file)) << "the game went on after Quit";
            continue;
        }
        Shot shot;
        ASSERT_TRUE(shot.load(file));
        EXPECT_EQ(showsBox(shot), c.boxShown) << text(shot.at(250, 300)) << " " << text(shot.at(kActX, kButtonTopShot)) << " "
                                              << text(shot.at(kKeepX, kButtonTopShot));
        // Without the box, the title goes on with its settings panel open and the music switched off.
        if (!c.boxShown) {
            EXPECT_TRUE(near(shot.at(645, 458), kSwitchOff)) << text(shot.at(645, 458));
        }
    }
    EXPECT_FALSE(savedMusicOn()) << "the music switch turned off before Quit";
}

TEST_F(HostBoxesScreenshot, AStorePurchaseUnderPayAskIsAnsweredInTheWindow) {
    Json::Value state(Json::objectValue);
    state["nextUid"] = kUid + 1;
    state["players"][std::to_string(kUid)]["uid"] = kUid;
    state["players"][std::to_string(kUid)]["nickname"] = "tester";
    state["players"][std::to_string(kUid)]["gold"] = 100;
    state["players"][std::to_string(kUid)]["mac"] = pinDeviceId(data);
    std::ofstream(dir.path() + "server-state.json") << state;
    ServerProcess server(dir);
    ASSERT_GT(server.port(), 0) << "the local server did not start";
    std::optional<ServerUrls> urls(std::in_place, server.port());
    // The town, its store, the first gold card (60 gold), then the game's payment-method box:
    // its first method ticked and its OK.
    const std::string toPayment =
        " --pay ask" + tap(262, 512, 200) + tap(340, 75, 703) + tap(430, 150, 400) + tap(470, 442, 414) + tap(490, 362, 498);
    struct Case {
        const char* name;
        std::string answer;
        bool boxShown;
    } cases[] = {
        {"pay-asked.png", "", true},
        {"pay-cancelled.png", tap(530, kKeepX, kButtonY), false},
        {"pay-paid.png", tap(530, kActX, kButtonY), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = shotPath(dir, c.name);
        EXPECT_EQ(runGame(data, 600, toPayment + c.answer, file), 0);
        Shot shot;
        ASSERT_TRUE(shot.load(file));
        EXPECT_EQ(showsBox(shot), c.boxShown) << text(shot.at(250, 300));
    }
    urls.reset();
    server.stop();
    state = server.state();
    EXPECT_EQ(state["players"][std::to_string(kUid)]["gold"].asInt(), 160) << "one purchase of 60 gold was paid";
}
