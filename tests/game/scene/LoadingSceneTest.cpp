// The loading scene on the full content pack: what type 2 queues, the tick that drains the queue
// behind the bar, and the scene that follows each type.
#include "SceneFixture.h"

#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrEndlessEnemyInfo.h"
#include "krDataInfo/CKrEndlessInfo.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "krDataInfo/KrLevelStoryNodeInfo.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "model/GameModel.h"
#include "support/RunningLayer.h"
#include "view/scene/FightScene.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/TownScene.h"
#include "vo/ConfigData.h"
#include "vo/SelectionEntries.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

using scenetest::SceneFixture;

using testsupport::runningLayer;

// The tests choose a level, a mode and a selection, build the loading scene and compare its queue
// with names looked up in the same data tables. Expected animations thus follow the pack's
// contents wherever they are not spelled out.
class LoadingSceneTest : public SceneFixture {
protected:
    // Runs the loading scene of the type as the first scene (its fade-in ends at once).
    LoadingScene* runLoading(int type) {
        app.director().runWithScene(LoadingScene::scene(type));
        app.step();
        return runningLayer<LoadingScene>();
    }
    // Compares whole names and counts repeats, since the queue may hold a name more than once.
    static int count(const LoadingScene* loading, const std::string& name) {
        const auto& names = loading->queuedNames();
        return int(std::count(names.begin(), names.end(), name));
    }
    // Must run before runLoading(), which fills the queue while the scene is built. A unit or
    // skill whose level in the profile is 0 is entered at level 1, the lowest level the tests look
    // up.
    static void choose(std::initializer_list<int> soldiers, std::initializer_list<int> skills) {
        ConfigData* profile = ConfigData::GetInstance();
        for (int id : soldiers) GameModel::GetInstance()->addSoliderSelItem(NewSoldierEntry(id, std::max(1, profile->GetCurLevelByID(id))));
        for (int id : skills) GameModel::GetInstance()->addSkillSelItem(NewSkillEntry(id, std::max(1, profile->GetCurLevelByID(id))));
    }
};

// An empty queue offers no total to divide by, so the percentage goes from 0 straight to 100 on
// the first tick and the bar to its full width.
TEST_F(LoadingSceneTest, ThePrewarLoadingQueuesNothingAndLeavesOnItsFirstTick) {
    LoadingScene* loading = runLoading(LoadingScene::SCENE_TYPE_PREWAR);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->queuedNames().empty());
    EXPECT_EQ(loading->getPercent(), 0);
    EXPECT_EQ(int(loading->getBar()->getTextureRect().size.width), 1) << "the bar starts one pixel wide";
    app.advance(LoadingScene::kTickSeconds);
    EXPECT_EQ(loading->getPercent(), 100);
    EXPECT_EQ(int(loading->getBar()->getTextureRect().size.width), loading->getBarWidth());
    // The change to the next scene takes SCENE_CHANGE_TIME; the 0.05 s more lets it finish before
    // the running layer is read.
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
    EXPECT_NE(runningLayer<PrewarScene>(), nullptr);
}

TEST_F(LoadingSceneTest, TheBattleLoadingQueuesTheHeroTheChoiceAndTheSkillEffects) {
    ConfigData::GetInstance()->setCurChoose(1);
    choose({1001}, {10005, 10001});
    LoadingScene* loading = runLoading(LoadingScene::SCENE_TYPE_FIGHT);
    ASSERT_NE(loading, nullptr);
    struct Case {
        const char* name;
        int times;
    };
    for (const Case& c : {
             // The pack files these for every battle: the texture row, then the fixed list.
             Case{"p001_win", 1}, Case{"shengli", 2}, Case{"e033_jn", 2}, Case{"e032_cd", 2},
             // The fire bomb's effects once beside its rows (e003_fire's row is for every battle).
             Case{"e003_fire", 2}, Case{"e003_bomb", 2},
             Case{"e001_fire", 2}, Case{"e001_bomb", 2},
             Case{"e002_", 0},        // a skill not chosen
             Case{"e005_bullet", 0}, Case{"e011_fire", 0}, Case{"e007_yanwu", 0},
         }) {
        // The counts are exact: 2 means that two sources name the animation, and 0 that it must
        // not be loaded without its skill.
        EXPECT_EQ(count(loading, c.name), c.times) << c.name;
    }
    // The hero first, then the chosen soldier: each unit's idle animation.
    std::string heroIdle, soldierIdle;
    const CAllInfoData* data = CAllInfoData::instance();
    // A unit's level row leads to its character by value 1, and that character's animation 1 is
    // the idle one. The lookup is asserted, or two empty names could match.
    ASSERT_TRUE(data->GetCharacterAnimation(data->GetUpCharacter(9001, 1)->GetValue(1), 1, heroIdle));
    ASSERT_TRUE(data->GetCharacterAnimation(data->GetUpCharacter(1001, 1)->GetValue(1), 1, soldierIdle));
    // Guards the two index reads below.
    ASSERT_GE(loading->queuedNames().size(), 2u);
    EXPECT_EQ(loading->queuedNames()[0], heroIdle);
    EXPECT_EQ(loading->queuedNames()[1], soldierIdle);
}

TEST_F(LoadingSceneTest, TheCallSupportSkillQueuesItsSupportUnit) {
    ConfigData::GetInstance()->setCurChoose(1);
    choose({}, {10003});
    LoadingScene* loading = runLoading(LoadingScene::SCENE_TYPE_FIGHT);
    const CAllInfoData* data = CAllInfoData::instance();
    // Parameter 6 of the skill's row holds the support unit's ID. The row is read at the same
    // level that choose() enters, so both sides speak of the same unit.
    const int support = data->GetUpSkill(10003, std::max(1, ConfigData::GetInstance()->GetCurLevelByID(10003)))->GetParam(6);
    ASSERT_NE(support, 0);
    std::string idle;
    ASSERT_TRUE(data->GetCharacterAnimation(data->GetUpCharacter(support, 1)->GetValue(1), 1, idle));
    EXPECT_EQ(count(loading, "e004_bomb"), 2);
    // At least once and not an exact number, because the level's own units may bring the same
    // animation.
    EXPECT_GE(count(loading, idle), 1);
}

TEST_F(LoadingSceneTest, TheLevelsUnitsAndStoryRolesAreQueuedByMode) {
    const CAllInfoData* data = CAllInfoData::instance();
    auto idleOf = [data](int unit) {
        std::string name;
        data->GetCharacterAnimation(data->GetUpCharacter(unit, 1)->GetValue(1), 1, name);
        return name;
    };
    // Campaign level 2 (battle 1): its preload list. Rush stage 2: the rush battle's level 2.
    const auto* campaign = data->GetBattleLevelDataInfo(1, 2);
    const auto* rush = data->GetBattleLevelDataInfo(GameConfig::RUSH_BATTLE_ID, 2);
    ASSERT_NE(campaign, nullptr);
    ASSERT_NE(rush, nullptr);
    std::string rushOnly;
    // Looks for an animation that proves which level was loaded. Idle names are compared instead
    // of unit IDs, since different units can share their pictures; if several qualify, the last
    // one is used.
    for (engine::Ref* id : *rush->m_pPreloadUnits) {
        const std::string idle = idleOf(static_cast<KrInteger*>(id)->getValue());
        bool inCampaign = false;
        for (engine::Ref* other : *campaign->m_pPreloadUnits) inCampaign |= idleOf(static_cast<KrInteger*>(other)->getValue()) == idle;
        if (!inCampaign) rushOnly = idle;
    }
    ASSERT_FALSE(rushOnly.empty()) << "the fixture needs a rush unit that campaign level 2 lacks";

    // Both choices point to level 2, so the mode flag alone decides which level's units are
    // queued.
    ConfigData::GetInstance()->setCurChoose(2);
    ConfigData::GetInstance()->setLevelRushID(2);
    GameConfig::IsRushMode = true;
    LoadingScene* loading = runLoading(LoadingScene::SCENE_TYPE_FIGHT);
    // The flag can go back at once because the queue is already filled, and it must, since it is
    // static and would reach the next test.
    GameConfig::IsRushMode = false;
    EXPECT_GE(count(loading, rushOnly), 1) << "rush mode loads the rush level";
}

// Level 2's begin story brings roles that neither the hero nor the level's units nor the endless
// enemies need; a campaign loading queues them, an endless one does not.
class LoadingStoryTest : public LoadingSceneTest, public ::testing::WithParamInterface<bool> {};

// Runs once per mode with the same level and profile, so that a difference in the queue comes from
// the endless flag.
TEST_P(LoadingStoryTest, StoryRolesComeOnlyOutsideEndlessMode) {
    const bool endless = GetParam();
    const CAllInfoData* data = CAllInfoData::instance();
    auto idleOf = [data](int unit) {
        std::string name;
        data->GetCharacterAnimation(data->GetUpCharacter(unit, 1)->GetValue(1), 1, name);
        return name;
    };
    const auto* level = data->GetBattleLevelDataInfo(1, 2);
    ASSERT_NE(level, nullptr);
    // Collects the animations that would be queued for some other reason. A story role found here
    // proves nothing and is left out below.
    std::set<std::string> others;
    for (engine::Ref* id : *level->m_pPreloadUnits) others.insert(idleOf(static_cast<KrInteger*>(id)->getValue()));
    const auto* record = data->GetEndlessDataInfo(1);
    ASSERT_NE(record, nullptr);
    // Kept apart as well, because the endless run must queue these enemies in place of the story
    // roles.
    std::set<std::string> endlessEnemies;
    for (engine::Ref* enemy : *record->m_pEnemies) endlessEnemies.insert(idleOf(static_cast<CKrEndlessEnemyInfo*>(enemy)->m_iUnitId));
    others.insert(endlessEnemies.begin(), endlessEnemies.end());
    others.insert(idleOf(GameConfig::MAIN_PLAYER_ID));
    std::set<std::string> roles;
    for (engine::Ref* node : *data->GetLevelStoryNode(level->m_iBeginStory)) {
        const int unit = static_cast<KrLevelStoryNodeInfo*>(node)->m_iUnit;
        // Unit 0 marks a node that shows no unit and has no row to look up.
        if (unit != 0 && !others.contains(idleOf(unit))) roles.insert(idleOf(unit));
    }
    ASSERT_FALSE(roles.empty()) << "the fixture needs a story role of its own";

    ConfigData::GetInstance()->setCurChoose(2);
    GameConfig::IsEndlessMode = endless;
    LoadingScene* loading = runLoading(LoadingScene::SCENE_TYPE_FIGHT);
    GameConfig::IsEndlessMode = false;
    // One check for both modes: the role must be present when endless is false and absent when it
    // is true.
    for (const std::string& role : roles) EXPECT_EQ(count(loading, role) > 0, !endless) << role;
    if (endless) {
        for (const std::string& enemy : endlessEnemies) EXPECT_GE(count(loading, enemy), 1) << enemy;
    }
}

// The generator turns the flag into a readable suffix, so a failing run is listed under "Campaign"
// or "Endless".
INSTANTIATE_TEST_SUITE_P(Modes, LoadingStoryTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Endless" : "Campaign"; });

TEST_F(LoadingSceneTest, OneAnimationPerTickMovesTheBarByIntegerPercent) {
    ConfigData::GetInstance()->setCurChoose(1);
    LoadingScene* loading = runLoading(LoadingScene::SCENE_TYPE_FIGHT);
    const int total = int(loading->queuedNames().size());
    // The three ticks below must not drain the queue, or the scene would already be leaving.
    ASSERT_GT(total, 3);
    EXPECT_EQ(loading->barWidthFor(37), loading->getBarWidth() * 37 / 100);
    EXPECT_EQ(loading->getBarWidth(), 580) << "the pack's bar";
    // The product comes first and the fraction is dropped: 580 * 37 = 21460, and 21460 / 100 =
    // 214. Dividing 37 by 100 first would give 0.
    EXPECT_EQ(loading->barWidthFor(37), 214);
    for (int done = 1; done <= 3; ++done) {
        app.advance(LoadingScene::kTickSeconds);
        // Integer percent from the number of animations done. With a total of 60, for example,
        // three ticks would give 1, 3 and 5.
        EXPECT_EQ(loading->getPercent(), done * 100 / total) << done;
        EXPECT_EQ(int(loading->getBar()->getTextureRect().size.width), loading->barWidthFor(done * 100 / total));
    }
    // Allows a tick for the whole queue although three are done, so the wait covers the rest with
    // some to spare.
    app.advance(LoadingScene::kTickSeconds * total + GameConfig::SCENE_CHANGE_TIME + 0.1);
    ASSERT_NE(runningLayer<FightScene>(), nullptr) << "the battle follows its loading";
}

TEST_F(LoadingSceneTest, ABadUnitIsReportedAndSkipped) {
    // The prewar type starts with an empty queue, so the animations counted here come from the
    // calls below alone.
    LoadingScene* loading = runLoading(LoadingScene::SCENE_TYPE_PREWAR);
    engine::MessageBoxes::clearRecords();
    // ID 0 means no unit and is turned down silently, whereas an ID without a row, the next case,
    // also brings up a box.
    EXPECT_FALSE(loading->AddToPreloadChar(0));
    EXPECT_TRUE(engine::MessageBoxes::records().empty());
    EXPECT_FALSE(loading->AddToPreloadChar(987654));
    ASSERT_EQ(engine::MessageBoxes::records().size(), 1u);
    EXPECT_EQ(engine::MessageBoxes::records()[0].text, "沒有此號人物(987654)");
    EXPECT_EQ(engine::MessageBoxes::records()[0].title, "错误!");
    EXPECT_TRUE(loading->AddToPreloadChar(1001));
    EXPECT_EQ(count(loading, "e999_boma"), 0);
    // This unit brings an extra effect beside its own animations. The zero count after the
    // ordinary soldier shows that the effect belongs to it.
    EXPECT_TRUE(loading->AddToPreloadChar(GameConfig::SPECIAL_GanSiDui));
    EXPECT_EQ(count(loading, "e999_boma"), 1);
}

TEST_F(LoadingSceneTest, AnUnknownTypeSaysSoAndGoesBackToTheTown) {
    // Records are kept across tests, so old ones are removed before the scene is built; the
    // message is expected while it is being built.
    engine::MessageBoxes::clearRecords();
    runLoading(7);
    ASSERT_FALSE(engine::MessageBoxes::records().empty());
    EXPECT_EQ(engine::MessageBoxes::records().back().text, "loading scene 7 ?? ");
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
    EXPECT_NE(runningLayer<TownScene>(), nullptr);
}

}  // namespace
