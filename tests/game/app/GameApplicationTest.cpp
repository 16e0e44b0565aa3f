/*
 * Checks the application's life from launch to teardown: what a launch creates, how the game
 * leaves and re-enters the foreground, and how a lost graphics context is handled. The first
 * return to the foreground only restarts drawing, and a second one resumes the game, opens the
 * battle's pause menu or waits for a running texture reload. The tests tell these apart by the
 * director's paused and animating states, the notifications posted and the recorded audio calls.
 * Launch order is tested in a separate process, since singletons outlive a single test.
 */
#include "support/RunningLayer.h"
#include "ShellHarness.h"
#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "app/CSound.h"
#include "app/GameApplication.h"
#include "app/GameSettings.h"
#include "app/ReloadLayer.h"
#include "engine/Analytics.h"
#include "engine/AnalyticsRecorder.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "platform/TDCCTalkingDataGA.h"
#include "support/LogCapture.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CBaseEntity.h"
#include "view/scene/PatchScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using shelltest::ShellHarness;

using testsupport::runningLayer;

namespace {

constexpr const char* kPauseMenu = "FightUILayer::onAppPauseGame";

class GameApplicationTest : public ::testing::Test {
protected:
    // One frame after the launch lets the boot scene settle; clearing the audio log then leaves
    // only what the test itself causes.
    void SetUp() override {
        shell.launch();
        shell.app.step();
        shell.audio->clear();
    }
    engine::Director& director() { return shell.app.director(); }
    // Leaves the director animating but still paused. A further foreground() call is the second
    // return that decides whether play resumes.
    void backgroundAndReturn() {
        engine::Application::getInstance()->applicationDidEnterBackground();
        engine::Application::getInstance()->applicationWillEnterForeground();
    }
    void foreground() { engine::Application::getInstance()->applicationWillEnterForeground(); }

    ShellHarness shell;
};

}  // namespace

// The order in which the singletons come into being (their constructors' trace); in a fresh
// process, so that none was built before the launch.
std::vector<std::string> singletonsCreatedByTheLaunch() {
    // The capture must exist before the launch, because the names are read from lines logged while
    // the singletons are constructed.
    testsupport::LogCapture log;
    ShellHarness shell;
    shell.launch();
    std::vector<std::string> created;
    const std::string prefix = "singleton ";
    for (const std::string& line : log.lines()) {
        // Cuts the name out between the two markers. In "singleton GameModel created" the prefix
        // is found at 0 and is 10 long, and " created" is found at 19, so 9 characters from
        // position 10 give GameModel.
        const std::size_t at = line.find(prefix);
        const std::size_t end = line.find(" created");
        if (at != std::string::npos && end != std::string::npos)
            created.push_back(line.substr(at + prefix.size(), end - at - prefix.size()));
    }
    return created;
}

TEST(GameLaunch, CreatesTheSingletonsInOrder) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-runs the test binary: no singleton exists yet
    const std::vector<std::string> order = {"TownSceneController", "PrewarSceneController", "CAllInfoData",
                                            "GameModel",           "CTeachingMgr",          "ConfigData",
                                            "GameTimeModel",       "TalkingDataModel"};
    // The child process exits with 0 only if the list matches exactly, so a missing, extra or
    // reordered singleton fails. It prints the names it saw to stderr, where a failed check can
    // show them.
    EXPECT_EXIT(
        {
            const std::vector<std::string> created = singletonsCreatedByTheLaunch();
            std::string seen;
            for (const std::string& name : created) seen += name + " ";
            std::fprintf(stderr, "created: %s\n", seen.c_str());
            std::exit(created == order ? 0 : 1);
        },
        testing::ExitedWithCode(0), "created: ");
}

TEST(GameLaunch, RunsTheBootSceneAtTheDesignSize) {
    ShellHarness shell({1920, 1080});
    shell.launch();
    EXPECT_NE(runningLayer<PatchScene>(), nullptr);
    engine::Director& director = shell.app.director();
    // The height is fixed at 768 and the width follows the screen: 768 * 1920 / 1080 is 1365.33,
    // cut to 1365.
    EXPECT_FLOAT_EQ(director.getWinSize().width, 1365);
    EXPECT_FLOAT_EQ(director.getWinSize().height, 768);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(engine::Texture2D::defaultPixelFormat(), engine::PixelFormat::RGBA4444);
}

TEST(GameLaunch, StartsAnalyticsWithTheKeySettingAndTheChannel) {
    ShellHarness shell;
    shell.launch();
    EXPECT_EQ(TDCCTalkingDataGA::startedAppKey(), GameSettings::get(Setting::AnalyticsAppKey));
    EXPECT_FALSE(TDCCTalkingDataGA::isVerboseLogEnabled());
    auto* recorder = dynamic_cast<engine::AnalyticsRecorder*>(&engine::Analytics::getInstance());
    ASSERT_NE(recorder, nullptr);
    // front() on an empty list is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(recorder->events().empty());
    EXPECT_EQ(recorder->events().front(),
              (engine::AnalyticsEvent{"TDCCTalkingDataGA.onStart", {{"channel", "self-run"}}}));
}

TEST(GameLaunch, ASecondSurfaceOnlyReloads) {
    ShellHarness shell;
    shell.launch();
    engine::Application* first = engine::Application::getInstance();
    shell.app.step();
    // A second launch stands for a new surface. The application object and the running scene must
    // survive, and only a reload layer is added on top of the scene.
    shell.launch();
    EXPECT_EQ(engine::Application::getInstance(), first);
    EXPECT_NE(shell.app.director().getRunningScene()->getChildByTag(ReloadLayer::kTag), nullptr);
    EXPECT_NE(runningLayer<PatchScene>(), nullptr);
}

TEST_F(GameApplicationTest, OneReturnOnlyDrawsAgain) {
    shell.app.step();
    engine::Application::getInstance()->applicationDidEnterBackground();
    // Entering the background does three things at once: it sets this flag, stops drawing and
    // pauses the director. The first return undoes the flag and the drawing but not the pause.
    EXPECT_TRUE(GameApplication::isReturnedFromBackground());
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(director().isPaused());
    foreground();
    EXPECT_FALSE(GameApplication::isReturnedFromBackground());
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(director().isPaused()) << "timers, actions and sound stay paused";
    EXPECT_EQ(shell.audioCount("resumeMusic") + shell.audioCount("resumeEffect"), 0);
}

TEST_F(GameApplicationTest, ASecondReturnResumesEverything) {
    CSound::GetInstance()->PlayMusic("Music/TownSceneBg001.mp3");
    backgroundAndReturn();
    foreground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(shell.posts(kPauseMenu), 0);
}

TEST_F(GameApplicationTest, ARunningBattleOpensItsPauseMenu) {
    // The application recognises a battle by the scene's tag alone, so tagging the boot scene is
    // enough to take the battle branch.
    director().getRunningScene()->setTag(GameApplication::kFightSceneTag);
    backgroundAndReturn();
    foreground();
    EXPECT_EQ(shell.posts(kPauseMenu), 1);
    EXPECT_TRUE(director().isPaused()) << "the player resumes from the pause menu";
    EXPECT_TRUE(director().isAnimating());
}

TEST_F(GameApplicationTest, ADecidedBattleOrTheGuidedBattleResumes) {
    director().getRunningScene()->setTag(GameApplication::kFightSceneTag);
    // The battle tag is still set, but a decided battle needs no pause menu, so the second return
    // resumes directly.
    CBaseEntity::m_bGameOver = true;
    backgroundAndReturn();
    foreground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(shell.posts(kPauseMenu), 0);

    // Resetting the static flag makes the second half depend on the guided battle alone, and keeps
    // it from leaking into later tests.
    CBaseEntity::m_bGameOver = false;
    CSingleton<CTeachingData>::instance()->Init();
    CSingleton<CTeachingData>::instance()->GotoFightingSceneStep(3);
    backgroundAndReturn();
    foreground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(shell.posts(kPauseMenu), 0);
}

TEST_F(GameApplicationTest, ForegroundDuringAReloadWaitsForTheReloadScreen) {
    std::vector<engine::RefPtr<engine::Texture2D>> textures;
    // 4 by 4 pixels at 4 bytes each, 64 bytes in all.
    const std::vector<uint8_t> pixels(4 * 4 * 4, 0xFF);
    // Ten volatile textures in all, counting those the running scene already has.
    const int existing = static_cast<int>(engine::Texture2D::liveTextures().size());
    // Tops the live textures up to ten: with 2 already present, i runs from 2 to 9 and adds eight.
    // The vector holds references so that they stay alive through the reload.
    for (int i = existing; i < 10; ++i) {
        auto image = engine::RefPtr<engine::Image>::adopt(new engine::Image());
        ASSERT_TRUE(image->initWithRawData(pixels.data(), 4, 4));
        textures.emplace_back(engine::TextureCache::getInstance().addImage(image.get(), "t" + std::to_string(i)));
    }
    backgroundAndReturn();  // drawing again, still paused
    shell.launch();         // the context was lost meanwhile
    shell.app.step(3);
    // Three frames have moved the cursor to 3, one texture a frame, so the reload is caught in the
    // middle with seven still to go.
    ASSERT_EQ(engine::TextureCache::getInstance().reloadCursor(), 3);
    // This is the second return, which would normally resume the game. Resuming now would run it
    // with textures not yet restored.
    foreground();
    EXPECT_TRUE(director().isPaused()) << "a reload is under way";

    // The screen's own foreground call at the end resumes the game.
    EXPECT_TRUE(shell.app.runUntil([&] { return !director().isPaused(); }, 30));
    ASSERT_EQ(engine::TextureCache::getInstance().reloadCount(), 10);
    EXPECT_EQ(engine::TextureCache::getInstance().reloadCursor(), 10);
    // The layer is gone only after one more frame, so it is looked for after this step.
    shell.app.step();
    EXPECT_EQ(director().getRunningScene()->getChildByTag(ReloadLayer::kTag), nullptr);
}

TEST(GameTeardown, DestroyingTheApplicationFreesTheSoundManager) {
    ShellHarness shell;
    shell.launch();
    // Marks the present manager. If it survived the teardown, the switch would still read true
    // below.
    CSound::GetInstance()->SetMuteMusic(true);
    GameEntry::destroyApplication();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    EXPECT_FALSE(CSound::GetInstance()->IsMuteMusic()) << "a new manager with fresh switches";
}
