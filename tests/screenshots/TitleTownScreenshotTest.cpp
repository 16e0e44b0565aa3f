// The first scenes in the desktop host under Xvfb: the title with the nickname panel for a new
// player, the town for a player at the start of the campaign and for an advanced one (their
// profiles written before the run, a tap on the title leads on), and a new player who registers
// by mouse and keyboard against the local game server and reaches the town.
#include "support/TutorialDone.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "vo/ConfigData.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

using RGB = std::array<int, 3>;

class Shot {
public:
    bool load(const std::string& png) {
        std::ifstream in(png, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::Image image;
        if (!image.initWithImageData(bytes, png)) return false;
        m_pixels = image.data();
        m_width = image.width();
        m_height = image.height();
        return true;
    }
    // Design points, origin bottom left (the window is 1024 x 768).
    RGB at(int x, int y) const {
        const uint8_t* p = m_pixels.data() + (std::size_t(m_height - 1 - y) * m_width + x) * 4;
        return {p[0], p[1], p[2]};
    }

private:
    std::vector<uint8_t> m_pixels;
    int m_width = 0, m_height = 0;
};

bool near(RGB a, RGB b, int tolerance = 24) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

std::string text(RGB c) { return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]); }

// Where a shot goes: the test's folder, or $KORVATH_SHOT_DIR to keep it for a look.
std::string shotPath(const testsupport::TempDir& dir, const std::string& name) {
    const char* keep = std::getenv("KORVATH_SHOT_DIR");
    return (keep && *keep ? std::string(keep) + "/" : dir.path()) + name;
}

// Runs the game for `frames` frames with the script; 0 when the shot was written and no
// resource was missing.
int runGame(const std::string& data, int frames, const std::string& script, const std::string& shot) {
    const std::string command = std::string("'") + KORVATH_DESKTOP_HOST + "' --size 1024x768 --frames " +
                                std::to_string(frames) + " --screenshot '" + shot + "' --data '" + data + "' " + script +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The local game server as its own process on a free loopback port, stopped at the end.
class ServerProcess {
public:
    explicit ServerProcess(const testsupport::TempDir& dir) : m_log(dir.path() + "server.log"), m_state(dir.path() + "state.json") {
        const std::string lists = std::string(KORVATH_SOURCE_TREE) + "/content/lists";
        const char* argv[] = {KORVATH_GAME_SERVER, "--host", "127.0.0.1", "--port", "0", "--state", m_state.c_str(),
                              "--lists", lists.c_str(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&m_pid, KORVATH_GAME_SERVER, &files, nullptr, const_cast<char* const*>(argv), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&files);
        // It says where it listens on its first line.
        for (int i = 0; i < 200 && m_pid && m_port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(m_log);
            std::string line;
            std::getline(in, line);
            if (const auto at = line.rfind(':'); line.find("listening on") != std::string::npos && at != std::string::npos)
                m_port = std::atoi(line.c_str() + at + 1);
        }
    }
    ~ServerProcess() { stop(); }
    void stop() {
        if (!m_pid) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
    int port() const { return m_port; }
    const std::string& stateFile() const { return m_state; }

private:
    std::string m_log, m_state;
    pid_t m_pid = 0;
    int m_port = 0;
};

// A registered player's profile files in the data folder.
void writeProfile(const std::string& data, int openLevels, bool firstPurchaseTaken, uint32_t gold, uint32_t silver) {
    engine::FileUtils::getInstance().setWritablePath(data);
    ConfigData* profile = ConfigData::GetInstance();
    profile->InitConfig();
    profile->InitConfig1();
    profile->InitConfig2();
    profile->setUID(1001);
    profile->SetNickName("tester");
    profile->SetIsFirstFalse();
    profile->SetGold(gold);
    profile->SetSilver(silver);
    profile->setFirstPayGot(firstPurchaseTaken);
    while (profile->GetCurChapterOpen() < openLevels) profile->AddCurChapterOpen();
    ASSERT_TRUE(profile->SaveConfig());
    ASSERT_TRUE(testsupport::SaveFinishedTutorial()) << "a returning player";
}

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
    std::ifstream in(server.stateFile());
    Json::Value state;
    in >> state;
    ASSERT_TRUE(state["players"].isObject());
    ASSERT_EQ(state["players"].size(), 1u);
    EXPECT_EQ(state["players"][state["players"].getMemberNames().front()]["nickname"].asString(), "tester");
}
