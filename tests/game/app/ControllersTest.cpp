/*
 * Posts the notifications that buttons and scenes send, and checks which scene the controllers
 * bring up. The fixture launches the whole game first, because the launch creates the controllers
 * that listen. A post is handled at once, but the scene change it asks for starts in the next
 * frame and ends after the fade, so most checks follow finishFade.
 */
#include "ShellHarness.h"
#include "app/CSound.h"
#include "app/events/TownSceneEvent.h"
#include "engine/NotificationCenter.h"
#include "support/LogCapture.h"
#include "support/RunningLayer.h"
#include "view/scene/FightSceneEvent.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/PatchScene.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/PrewarSceneEvent.h"
#include "view/scene/TownScene.h"
#include "view/ui/SelectWarBoard.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <string>

using shelltest::ShellHarness;

using testsupport::runningLayer;

namespace {

class ControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.launch();
        shell.app.step();
    }
    void post(const char* name, engine::Ref* object = nullptr) {
        engine::NotificationCenter::getInstance().postNotification(name, object);
    }
    // Runs the frames of a 0.5 s fade requested now.
    void finishFade() { shell.app.step(31); }

    ShellHarness shell;
};

}  // namespace

TEST_F(ControllersTest, AttackButtonFadesToThePreBattleScene) {
    TownSceneEvent* event = TownSceneEvent::create();
    event->eventName = TownSceneEvent::TOUCH_ATTACK_BTN;
    post(TownSceneEvent::TOUCH_ATTACK_BTN, event);
    shell.app.step();
    EXPECT_TRUE(shell.app.director().isInTransition());
    finishFade();
    EXPECT_NE(runningLayer<PrewarScene>(), nullptr);
}

TEST_F(ControllersTest, NamesAreComparedByPointerNotByText) {
    // A separate array with the same characters has a different address from the constant. The
    // controller ignores the event, so senders must assign the constant itself and not a copy of
    // its text.
    static const char sameText[] = "touchAttackBtn";
    TownSceneEvent* event = TownSceneEvent::create();
    event->eventName = sameText;
    post(TownSceneEvent::TOUCH_ATTACK_BTN, event);
    finishFade();
    EXPECT_NE(runningLayer<PatchScene>(), nullptr);
    EXPECT_FALSE(shell.app.director().isInTransition());
}

TEST_F(ControllersTest, ANullEventIsLoggedAndIgnored) {
    testsupport::LogCapture log;
    // No object is passed, so the controller receives a null event; it must log one warning and
    // leave the scene alone.
    post(TownSceneEvent::TOUCH_DEFENCE_BTN);
    finishFade();
    EXPECT_EQ(log.count("Warning! TownSceneController收到不明事件"), 1);
    EXPECT_NE(runningLayer<PatchScene>(), nullptr);
}

TEST_F(ControllersTest, BackToWarSelectOpensTheBoardAtTheCurrentChoice) {
    const int choice = static_cast<int>(ConfigData::GetInstance()->getCurChoose());
    // This notification carries no event object and still changes the scene, unlike the town
    // notification in the test above.
    post(FightSceneEvent::CHANGE_TO_WARSELECT);
    finishFade();
    ASSERT_NE(runningLayer<TownScene>(), nullptr);
    ASSERT_NE(runningLayer<TownScene>()->warBoard(), nullptr);
    // War ids count from 1 and the board's position from 0: for war id 3 the board must stand at
    // 2.
    EXPECT_EQ(runningLayer<TownScene>()->warBoard()->getCurWar(), ConfigData::GetWarId(choice) - 1);

    TownSceneEvent* event = TownSceneEvent::create();
    event->eventName = TownSceneEvent::TOUCH_DEFENCE_BTN;
    post(TownSceneEvent::TOUCH_DEFENCE_BTN, event);
    // The game is already in the town, so this fade leads from one town scene to another, and the
    // new one must open its board at the same choice.
    finishFade();
    ASSERT_NE(runningLayer<TownScene>()->warBoard(), nullptr);
    EXPECT_EQ(runningLayer<TownScene>()->warBoard()->getCurWar(), ConfigData::GetWarId(choice) - 1);
}

TEST_F(ControllersTest, SkillContinueStopsTheMusicBeforeTheFade) {
    shell.app.resources().write("Music/TownSceneBg001.mp3", "RIFF");
    CSound::GetInstance()->PlayMusic("Music/TownSceneBg001.mp3");
    ASSERT_TRUE(CSound::GetInstance()->IsPlayingBackMusic());
    PrewarSceneEvent* event = PrewarSceneEvent::create();
    event->eventName = PrewarSceneEvent::TOUCH_SKILL_CONTINUE_BTN;
    post(PrewarSceneEvent::TOUCH_SKILL_CONTINUE_BTN, event);
    // Two timings are checked: the music stops synchronously within the post, while the scene
    // change waits for the director's next frame. Checking after finishFade could not tell them
    // apart.
    EXPECT_FALSE(CSound::GetInstance()->IsPlayingBackMusic()) << "stopped inside the post";
    EXPECT_FALSE(shell.app.director().isInTransition()) << "the fade starts in the next frame";
    finishFade();
    ASSERT_NE(runningLayer<LoadingScene>(), nullptr);
    EXPECT_EQ(runningLayer<LoadingScene>()->sceneType(), LoadingScene::SCENE_TYPE_FIGHT);
}

TEST_F(ControllersTest, PreBattleBackAndSoldierContinue) {
    PrewarSceneEvent* soldiers = PrewarSceneEvent::create();
    soldiers->eventName = PrewarSceneEvent::TOUCH_SOLDIER_CONTINUE_BTN;
    post(PrewarSceneEvent::TOUCH_SOLDIER_CONTINUE_BTN, soldiers);
    // Waits the full fade time although no change is expected, so that a late one would be
    // noticed.
    finishFade();
    EXPECT_NE(runningLayer<PatchScene>(), nullptr) << "soldier continue changes no scene";

    PrewarSceneEvent* back = PrewarSceneEvent::create();
    back->eventName = PrewarSceneEvent::TOUCH_BACK_BTN;
    post(PrewarSceneEvent::TOUCH_BACK_BTN, back);
    finishFade();
    ASSERT_NE(runningLayer<TownScene>(), nullptr);
    // Going back from the pre-battle scene shows the plain town; only the war-select and defence
    // routes above open the board.
    EXPECT_EQ(runningLayer<TownScene>()->warBoard(), nullptr);
}
