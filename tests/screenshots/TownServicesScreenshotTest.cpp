// The town's services in the desktop host under Xvfb, reached by mouse from the town: each
// building's list dialog, the store, the ranking, the level-rush and the endless panels. The
// local game server runs in this process (the host reaches it through the base-URL settings),
// with the player and two rivals for the ranking.
#include "GameRun.h"

#include "app/CSingleton.h"
#include "engine/FileUtils.h"
#include "krDataInfo/CAllInfoData.h"
#include "net/DeviceInfoDelegate.h"
#include "vo/ConfigData.h"

#include "support/LoopbackGameServer.h"
#include "support/TempDir.h"
#include "support/TutorialDone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using gamerun::RGB;
using gamerun::text;

bool near(RGB a, RGB b, int tolerance = 20) { return gamerun::near(a, b, tolerance); }

RGB pictureAt(const std::string& name, int x, int y) {
    gamerun::Shot picture;
    EXPECT_TRUE(picture.load(std::string(KORVATH_RESOURCES_DIR) + "/" + name + ".png")) << name;
    return picture.width() ? picture.at(x, y) : RGB{-100, -100, -100};
}

// Town places, window pixels from the top left: the plates on the map (1366 wide, 171 off the
// left), the shop at the bottom left, rush and endless left of the start button.
constexpr const char* kTapToTown = "--input 262:down:512,200 --input 264:up:512,200";
struct Place {
    int x, y;
};
constexpr Place kBarracks{329, 568}, kHeroes{819, 598}, kSkills{499, 338}, kFortifications{559, 468};
constexpr Place kShop{75, 703}, kRush{719, 698}, kEndless{569, 698}, kEndlessRank{50, 40};
constexpr int kTown = 340;

std::string tapAt(int frame, Place p) {
    return " --input " + std::to_string(frame) + ":down:" + std::to_string(p.x) + "," + std::to_string(p.y) +
           " --input " + std::to_string(frame + 2) + ":up:" + std::to_string(p.x) + "," + std::to_string(p.y);
}

class TownServicesScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server.port(), 0);
        uint32_t uid = 0;
        server.server().editState([&uid](korvath::server::ServerState& state) {
            const std::pair<const char*, unsigned> rivals[] = {{"阿尔法", 900}, {"贝塔", 500}};
            for (const auto& [name, score] : rivals) {
                const uint32_t id = state.addPlayer(name, "00:11:22:33:44:55", 0);
                state.root()["players"][std::to_string(id)]["bestScore"] = score;
            }
            uid = state.addPlayer("tester", DeviceInfoDelegate::GetMacAddress(), 800);
        });
        // An advanced player: the third war open (endless), silver and honour for the cards.
        data = dir.path() + "data/";
        engine::FileUtils::getInstance().setWritablePath(data);
        // The catalogue says what the honour unlocks.
        engine::FileUtils::getInstance().setResourceRoot(KORVATH_RESOURCES_DIR);
        ASSERT_TRUE(CSingleton<CAllInfoData>::instance()->Load());
        ConfigData* profile = ConfigData::GetInstance();
        profile->InitConfig();
        profile->InitConfig1();
        profile->InitConfig2();
        profile->AddHonor(500);
        // Unlocks what the honour reaches (and starts a new player, so the name comes after).
        profile->FirstLevelLockInit();
        profile->setUID(uid);
        profile->SetNickName("tester");
        profile->SetIsFirstFalse();
        profile->SetGold(800);
        profile->SetSilver(30000);
        profile->setFirstPayGot(true);
        profile->setSupplyCrate(3);
        while (profile->GetCurChapterOpen() < 21) profile->AddCurChapterOpen();
        ASSERT_TRUE(profile->SaveConfig());
        ASSERT_TRUE(testsupport::SaveFinishedTutorial()) << "a returning player";
    }
    void TearDown() override {
        CSingleton<CAllInfoData>::instance()->Unload();
    }
    // Runs the game to the town, then the taps; the shot after `frames` frames in all.
    void run(const std::string& name, int frames, const std::string& taps) {
        const std::string path = gamerun::shotPath(dir, name + ".png");
        ASSERT_EQ(gamerun::runGame(data, frames, kTapToTown + taps, path), 0) << name;
        ASSERT_TRUE(shot.load(path));
    }
    // True when some pixel of the box shows the colour.
    bool shows(RGB colour, int left, int bottom, int right, int top, int tolerance = 12) const {
        for (int y = bottom; y < top; y += 2)
            for (int x = left; x < right; x += 2)
                if (near(shot.at(x, y), colour, tolerance)) return true;
        return false;
    }

    testsupport::TempDir dir;
    std::string data;
    testsupport::LoopbackGameServer server{dir.path() + "server.db", std::string(KORVATH_SOURCE_TREE) + "/content/lists"};
    gamerun::Shot shot;
};

}  // namespace

TEST_F(TownServicesScreenshot, EachBuildingOpensItsUpgradeList) {
    struct Case {
        const char* name;
        Place place;
        const char* title;
        const char* front;
    } cases[] = {
        {"barracks", kBarracks, "TownDialog/BarracksTitle", "TownDialog/BarrackCellbgS"},
        {"heroes", kHeroes, "TownDialog/HeroTitle", "TownDialog/BarrackCellbgS"},
        {"skills", kSkills, "TownDialog/SkillTitle", "TownDialog/skillbg"},
        {"fortifications", kFortifications, "TownDialog/FortificationTitle", "TownDialog/FortificationBgs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(std::string("dialog-") + c.name, kTown + 60, tapAt(kTown, c.place));
        // The board's edge, the title at the top and card faces in the middle.
        EXPECT_TRUE(near(shot.at(6, 384), pictureAt("TownDialog/DialogBg", 6, 350))) << text(shot.at(6, 384));
        EXPECT_TRUE(shows(pictureAt(c.title, 60, 25), 300, 640, 724, 734)) << "the title";
        EXPECT_TRUE(shows(pictureAt(c.front, 150, 60), 0, 160, 1024, 640)) << "a card";
    }
}

TEST_F(TownServicesScreenshot, TheShopShowsItsCardsFromTheList) {
    run("store", kTown + 90, tapAt(kTown, kShop));
    EXPECT_TRUE(near(shot.at(6, 384), pictureAt("TownDialog/DialogBg", 6, 350))) << text(shot.at(6, 384));
    EXPECT_TRUE(shows(pictureAt("TownDialog/shopcellbg", 40, 100), 0, 160, 1024, 640)) << "a store card";
    EXPECT_TRUE(shows(pictureAt("CommonUI/buygold", 20, 20), 0, 160, 1024, 640, 20)) << "a gold-bar picture";
}

TEST_F(TownServicesScreenshot, TheLevelRushPanel) {
    run("rush", kTown + 50, tapAt(kTown, kRush));
    EXPECT_TRUE(shows(pictureAt("LevelRushUI/CentBg", 40, 40), 480, 200, 900, 560)) << "the centre board";
    EXPECT_TRUE(shows(pictureAt("LevelRushUI/StartBtn", 30, 30), 560, 180, 800, 330)) << "the start button";
}

TEST_F(TownServicesScreenshot, TheEndlessPanelAndItsRanking) {
    run("endless", kTown + 50, tapAt(kTown, kEndless));
    EXPECT_TRUE(shows(pictureAt("EndlessUI/ScoreBg", 40, 40), 450, 200, 900, 560)) << "the score board";
    run("ranking", kTown + 120, tapAt(kTown, kEndless) + tapAt(kTown + 40, kEndlessRank));
    EXPECT_TRUE(shows(pictureAt("TownDialog/RankLine", 30, 30), 60, 120, 960, 600)) << "the ranking rows";
    EXPECT_TRUE(shows(pictureAt("TownDialog/RankselfLine", 30, 30), 60, 40, 960, 160)) << "the player's own line";
}
