// The battle scene: when the battle starts, how it is left after a win, a loss, a level-rush win
// or a restart, and what a missing level does.
#include "../model/FlowFixture.h"

#include "app/GameConfig.h"
#include "app/events/ShowFightResultEvent.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "support/LogCapture.h"
#include "support/TestPictures.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightScene.h"
#include "view/scene/TownScene.h"
#include "view/story/LevelStory.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

using namespace flowtest;

// The tests drive the real scenes on small tables: they choose a level, build the battle, end it
// with a posted "fightOver" and then look at the running scene or at the notifications counted by
// the base fixture.
class FightSceneFlow : public FlowFixture {
protected:
    // The base fixture comes first because it sets up what the rows are written to, and
    // LoadTables() comes last, when the rows of all levels and the hero are in place.
    void SetUp() override {
        FlowFixture::SetUp();
        // Level 1: no dialogues; level 2: an opening (5) and a closing (6) dialogue.
        AddSimpleLevel(10, {150});
        battles().row(krd::kBattleAndLevel, {{F_LEVEL, 2}, {F_START_POINTS, 10}, {F_BEGIN_STORY, 5}, {F_END_STORY, 6}});
        AddSimpleLevel(10, {150}, GameConfig::RUSH_BATTLE_ID, 1);
        AddUnit(GameConfig::MAIN_PLAYER_ID, 1000);
        LoadTables();
    }
    // The mode flags are static and outlive the test. Left on, they would send the next test into
    // a rush or endless battle instead of its campaign level.
    void TearDown() override {
        GameConfig::IsRushMode = GameConfig::IsEndlessMode = false;
        FlowFixture::TearDown();
    }
    // Enters the battle of the chosen level and runs its first frame.
    FightScene* Enter(int choice) {
        // The choice has to be stored before FightScene::scene(), which looks the level up while
        // it builds the scene.
        ConfigData::GetInstance()->setCurChoose(static_cast<uint32_t>(choice));
        engine::Scene* scene = FightScene::scene();
        m_app->director().replaceScene(scene);
        m_app->step();
        return Battle();
    }
    // Gives null whenever something other than a battle runs, such as the town or the blank scene
    // of a restart. The tag and the child list are checked before front(), as the battle layer is
    // the scene's first child.
    FightScene* Battle() const {
        engine::Scene* running = m_app->director().getRunningScene();
        if (!running || running->getTag() != FightScene::kSceneTag || running->getChildren().empty()) return nullptr;
        return dynamic_cast<FightScene*>(running->getChildren().front().get());
    }
    TownScene* Town() const {
        engine::Scene* running = m_app->director().getRunningScene();
        return running ? dynamic_cast<TownScene*>(running->getChildByTag(TownScene::kLayerTag)) : nullptr;
    }
    // 1 is a win and 0 a loss. The handlers run inside the post, so a test can check their result
    // on the next line.
    void PostFightOver(int win) {
        engine::NotificationCenter::getInstance().postNotification("fightOver", engine::Integer::create(win));
    }
};

TEST_F(FightSceneFlow, WithoutAnOpeningDialogueTheBattleRunsBeforeTheEnterAndItsFirstTickSeesTheEntry) {
    ConfigData::GetInstance()->setCurChoose(1);
    // Cleared by hand, so that a value left by an earlier battle cannot pass for the one set on
    // entry.
    GameConfig::NeedUpdateFightData = false;
    engine::Scene* scene = FightScene::scene();
    ASSERT_EQ(scene->getTag(), FightScene::kSceneTag);
    EXPECT_TRUE(GameModel::GetInstance()->IsFightRunning());
    EXPECT_FALSE(GameConfig::NeedUpdateFightData);
    m_app->director().replaceScene(scene);
    // The replacement takes effect in this step: entering the scene raises the flag, and the first
    // battle tick below consumes it. Building the scene started the battle but left the flag down.
    m_app->step();
    EXPECT_TRUE(GameConfig::NeedUpdateFightData);
    Ticks(1);
    EXPECT_FALSE(GameConfig::NeedUpdateFightData);
    EXPECT_EQ(GameModel::GetInstance()->GetCurrentLevelIndex(), 1);
}

TEST_F(FightSceneFlow, AnOpeningDialogueHoldsTheBattleUntilItIsGoneThrough) {
    FightScene* battle = Enter(2);
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(GameModel::GetInstance()->IsFightRunning());
    // Two more frames see the opening dialogue through. The battle then starts, and the scene
    // drops its pointer to the story.
    m_app->step(2);
    EXPECT_TRUE(GameModel::GetInstance()->IsFightRunning());
    EXPECT_EQ(battle->GetLevelStory(), nullptr);
}

TEST_F(FightSceneFlow, AMissingLevelReturnsToTheWarSelectBoardWithTheBox) {
    ConfigData::GetInstance()->setCurChoose(3);  // war 1 has no level 3
    // Even on failure the caller gets a scene it can switch to, so replaceScene() needs no special
    // case; the different tag tells that it is no battle.
    engine::Scene* scene = FightScene::scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->getTag(), FightScene::kSceneTag);
    m_app->director().replaceScene(scene);
    m_app->step();
    ASSERT_NE(Town(), nullptr);
    EXPECT_NE(Town()->warBoard(), nullptr) << "the board is open again";
    ASSERT_FALSE(m_app->messageBoxes().empty());
    EXPECT_EQ(m_app->messageBoxes().back().title, "Assert error");
}

TEST_F(FightSceneFlow, AWinWithoutAClosingDialogueGoesBackToTheWarSelectBoard) {
    ASSERT_NE(Enter(1), nullptr);
    PostFightOver(1);
    EXPECT_EQ(Count("GameBackToWarSelect"), 1);
}

TEST_F(FightSceneFlow, AWinWithAClosingDialoguePlaysItFirst) {
    ASSERT_NE(Enter(2), nullptr);
    // The opening dialogue must be over first, so that the story found after the win can only be
    // the closing one, 6.
    m_app->step(2);
    PostFightOver(1);
    ASSERT_NE(Battle()->GetLevelStory(), nullptr);
    EXPECT_EQ(Battle()->GetLevelStory()->storyID(), 6);
    EXPECT_EQ(Count("GameBackToWarSelect"), 0);
    // The return to the board waits for the dialogue's end: the count is 0 while it plays and 1
    // two frames later.
    m_app->step(2);
    EXPECT_EQ(Count("GameBackToWarSelect"), 1);
}

TEST_F(FightSceneFlow, ALossAlwaysPlaysTheFailDialogueEvenWithoutAClosingOne) {
    ASSERT_NE(Enter(1), nullptr);
    // The pictures must exist before the loss is posted, because the fail dialogue builds its town
    // button at that moment.
    for (const char* button : {"upgradeBtn_up.png", "upgradeBtn_down.png"})
        m_app->resources().write(button, testsupport::pngBytes(120, 60));
    PostFightOver(0);
    ASSERT_NE(Battle()->GetLevelStory(), nullptr);
    EXPECT_EQ(Battle()->GetLevelStory()->storyID(), GameConfig::storyNodeID_Fail);
    EXPECT_EQ(Count("GameBackToWarSelect"), 0);
    LevelStory* fail = Battle()->GetLevelStory();
    ASSERT_NE(fail->upgradeButton(), nullptr);
    // The town button stands on its bottom-right corner at 0.7 of its picture.
    const JButton* town = fail->upgradeButton();
    const engine::Size size = town->getContentSize();
    // The position is the bottom-right corner, so the centre lies half the scaled size to the left
    // and up: 0.7 / 2 = 0.35. For the 120 by 60 picture that is 42 left and 21 up.
    m_app->tap({town->getPositionX() - size.width * 0.35f, town->getPositionY() + size.height * 0.35f});
    m_app->advance(1.0);  // the 0.5 s fade
    ASSERT_NE(Town(), nullptr);
    EXPECT_FALSE(GameModel::GetInstance()->IsFightRunning());  // the exit released the model
}

TEST_F(FightSceneFlow, AWonLevelRushReturnsToTheLevelRushPanel) {
    GameConfig::IsRushMode = true;
    ConfigData::GetInstance()->setLevelRushID(1);
    // The choice is 0 because rush mode takes its level from the level-rush ID set above.
    ASSERT_NE(Enter(0), nullptr);
    EXPECT_EQ(Battle()->GetBattleID(), GameConfig::RUSH_BATTLE_ID);
    // Capturing starts after the battle was entered, so the one line counted below belongs to the
    // return to town.
    testsupport::LogCapture log;
    PostFightOver(1);
    EXPECT_EQ(Count("GameBackToWarSelect"), 0);
    m_app->advance(0.6);
    ASSERT_NE(Town(), nullptr);
    EXPECT_TRUE(GameConfig::LEVEL_RUSH_PANEL_SHOW) << "the town opened its level-rush panel";
    EXPECT_EQ(log.count("进入闯关模式"), 1);
}

TEST_F(FightSceneFlow, ARestartBuildsAFreshBattleBecauseTheOldExitReleasedTheModel) {
    FightScene* first = Enter(1);
    ASSERT_NE(first, nullptr);
    // A weak reference does not keep the battle alive, so it can show that the old layer was
    // really destroyed.
    engine::WeakRef<FightScene> old(first);
    engine::NotificationCenter::getInstance().postNotification("FightUILayer::onRestartScene");
    m_app->advance(0.5 + 0.05);  // fade out of the battle
    EXPECT_FALSE(old);
    EXPECT_EQ(Battle(), nullptr);
    // The new battle is built only after the old one has gone. Both use the one GameModel, and the
    // old scene's exit releases it, so a battle built earlier would lose its model.
    m_app->advance(0.5 + 0.3 + 0.1);  // the blank scene's wait and its fade
    ASSERT_NE(Battle(), nullptr);
    EXPECT_TRUE(GameModel::GetInstance()->IsFightRunning());
    EXPECT_EQ(GameModel::GetInstance()->GetCurrentBattleID(), 1);
}

TEST_F(FightSceneFlow, ALostEndlessRunCanNoLongerBeContinued) {
    GameConfig::IsEndlessMode = true;
    EndlessData* snapshot = EndlessData::GetInstance();
    // Loading comes before the two setters, as it would otherwise overwrite them with the stored
    // state.
    snapshot->InitLastFightData();
    snapshot->SetEndlessType(ENDLESS_NEW);
    snapshot->setSaved(true);
    ConfigData::GetInstance()->setEndlessScore(35);
    ASSERT_NE(Enter(0), nullptr);
    EXPECT_EQ(ConfigData::GetInstance()->getEndlessScore(), 0);  // a new run starts from 0
    ShowFightResultEvent* record = ShowFightResultEvent::create();
    engine::NotificationCenter::getInstance().postNotification(ShowFightResultEvent::SHOW_FIGHT_RESULT, record);
    // A fresh object reads the stored snapshot, so the check covers what a later start of the game
    // would find and not just the shared object's memory.
    EndlessData reloaded;
    reloaded.InitLastFightData();
    EXPECT_FALSE(reloaded.isSaved());
}
