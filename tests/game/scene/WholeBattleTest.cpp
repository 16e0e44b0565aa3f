// Whole battles of the content pack, played headless by the scripted player.
#include "support/battle/BattleRunner.h"
#include "support/battle/HudButtons.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "engine/Scene.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightScene.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CMainPlayer.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"

#include <cmath>
#include <vector>

#include <map>

#include <gtest/gtest.h>

using battlesupport::BattleMode;
using battlesupport::BattleOutcome;
using battlesupport::BattleSetup;

using battlesupport::UpgradedProfile;
using battlesupport::UpgradedSetup;

// The tests play whole battles on one headless app and judge them by the returned outcome, by the
// profile left in ConfigData, or by the live scene as a setup's observe callback sees it. Battles
// whose outcome alone matters go through Play, which loads the content pack again afterwards.
// Tests that read the profile or the scene a battle leaves behind call PlayBattle directly. The
// tables sit in a singleton shared by the whole process, so SetUp loads them and TearDown unloads
// them.
class WholeBattle : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, but TearDown still runs, so Unload is
        // also called when the pack could not be loaded.
        if (!battlesupport::UseContentPack(m_app)) GTEST_SKIP() << "no content pack";
    }
    void TearDown() override { CSingleton<CAllInfoData>::instance()->Unload(); }
    // The outcome is held by value across the reload, so callers can compare battles freely, but
    // what a battle wrote to the profile cannot be read once Play has returned.
    BattleOutcome Play(const BattleSetup& setup) {
        BattleOutcome outcome = battlesupport::PlayBattle(m_app, setup);
        // Every battle starts from a new profile.
        battlesupport::UseContentPack(m_app);
        return outcome;
    }
    FightLayer* battleLayer() const {
        engine::Scene* scene = m_app.director().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        auto* battle = dynamic_cast<FightScene*>(scene->getChildren().front().get());
        return battle ? battle->GetFightLayer() : nullptr;
    }
    testsupport::HeadlessApp m_app;
};

// Both runs use the same setup object. If only the trace differs, the battles ended alike but took
// different ways there.
TEST_F(WholeBattle, TheSameSeedPlaysTheSameBattleFrameForFrame) {
    BattleSetup setup;
    setup.seed = 11;
    const BattleOutcome first = Play(setup);
    const BattleOutcome second = Play(setup);
    ASSERT_TRUE(first.finished);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.reason, second.reason);
    EXPECT_EQ(first.kills, second.kills);
    EXPECT_EQ(first.silver, second.silver);
    EXPECT_EQ(first.trace, second.trace);
}

TEST_F(WholeBattle, LevelOneIsWonWithANewProfile) {
    BattleSetup setup;
    const BattleOutcome outcome = Play(setup);
    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.win);
    EXPECT_EQ(outcome.reason, FightLayer::OVER_CLEARED);
    EXPECT_GT(outcome.kills, 0);
    EXPECT_GE(outcome.stars, 1);
    // Honour is ten a star, so a win with three stars pays 30; the check above rules out a win
    // with no star, which would pay 0.
    EXPECT_EQ(outcome.honour, 10 * outcome.stars);
    EXPECT_GT(outcome.silver, 0);
    std::printf("level 1: %llu frames, %d kills, %d losses, %d silver\n", static_cast<unsigned long long>(outcome.frames),
                outcome.kills, outcome.losses, outcome.silver);
}

TEST_F(WholeBattle, ALevelOfEachWarIsWonByAnUpgradedProfile) {
    for (int level : {10, 20, 35, 40}) {
        SCOPED_TRACE(level);
        const BattleOutcome outcome = Play(UpgradedSetup(BattleMode::Campaign, level));
        // A failed ASSERT leaves the whole test, so the levels after an unfinished battle are not
        // played; a failed EXPECT lets the loop go on.
        ASSERT_TRUE(outcome.finished);
        EXPECT_TRUE(outcome.win);
        // A battle can be won in two ways, by clearing the level or through its boss, and either
        // reason is accepted here.
        EXPECT_TRUE(outcome.reason == FightLayer::OVER_CLEARED || outcome.reason == FightLayer::OVER_BOSS) << outcome.reason;
        EXPECT_GT(outcome.kills, 10);
        EXPECT_EQ(outcome.honour, 10 * outcome.stars);
    }
}

namespace {

// Level 6's time limit from the table, in frames.
uint64_t levelSixLimitFrames() {
    const CKrLevelInfo* level = CSingleton<CAllInfoData>::instance()->GetBattleLevelDataInfo(1, 6);
    // The table holds seconds and the battle counts 60 frames to each, so a limit of 90 s gives
    // 5400 frames. A missing record gives 0, which the callers' ASSERT_GT turns into a failure
    // before any battle is played.
    return level ? static_cast<uint64_t>(level->m_iAttackTime) * 60 : 0;
}

}  // namespace

TEST_F(WholeBattle, AnAttackLevelIsWonByItsQuota) {
    const uint64_t limit = levelSixLimitFrames();
    ASSERT_GT(limit, 0u);
    const BattleOutcome outcome = Play(UpgradedSetup(BattleMode::Attack, 6));
    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.win);
    EXPECT_EQ(outcome.reason, FightLayer::OVER_CLEARED);
    EXPECT_EQ(outcome.kills, 13);  // the level's enemy count
    // The four extra seconds, 240 frames, are the end delay: a quota met just before the limit
    // still finishes below this bound.
    EXPECT_LT(outcome.frames, limit + 4 * 60);
}

TEST_F(WholeBattle, AnAttackLevelIsLostWhenItsTimeRunsOut) {
    const uint64_t limit = levelSixLimitFrames();
    ASSERT_GT(limit, 0u);
    BattleSetup setup = UpgradedSetup(BattleMode::Attack, 6);
    setup.walkHero = false;  // the hero waits at the gate: the quota is not met in time
    const BattleOutcome outcome = Play(setup);
    ASSERT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.win);
    EXPECT_EQ(outcome.reason, FightLayer::OVER_TIME);
    EXPECT_LT(outcome.kills, 13);
    // The countdown, then the 4 s end delay.
    EXPECT_GE(outcome.frames, limit + 4 * 60);
    // One second of slack above the end delay: the battle must finish between 240 and 300 frames
    // after the limit.
    EXPECT_LE(outcome.frames, limit + 5 * 60);
}

TEST_F(WholeBattle, ALevelRushStageIsWonAndTheNextStageOpens) {
    BattleSetup setup = UpgradedSetup(BattleMode::Rush, 1);
    // This callback takes the place of the one in the setup, so it calls UpgradedProfile itself.
    // The 40 it then sets is not zero, so the 0 expected after the win shows that the stage change
    // cleared it.
    setup.profile = [] {
        UpgradedProfile();
        ConfigData::GetInstance()->setCurrentRushExchangeMotion(40);
    };
    // Play would load the pack again and wipe the profile that the checks below read.
    const BattleOutcome outcome = battlesupport::PlayBattle(m_app, setup);
    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.win);
    EXPECT_EQ(outcome.reason, FightLayer::OVER_CLEARED);
    ConfigData* profile = ConfigData::GetInstance();
    EXPECT_EQ(profile->getLevelRushID(), 2);
    EXPECT_EQ(profile->getCurrentRushExchangeMotion(), 0);
    EXPECT_TRUE(profile->GetStarState(1, 1));  // rush awards book on level 1
}

TEST_F(WholeBattle, AnEndlessRunOfFiveMinutesIsContinuedAfterASaveAndReload) {
    BattleSetup setup = UpgradedSetup(BattleMode::Endless, 1);
    // Two runs of 150 s make the five minutes: 2 * 150 * 60 is the 18000 frames checked at the
    // end.
    setup.maxSeconds = 150;
    const BattleOutcome first = battlesupport::PlayBattle(m_app, setup);
    ASSERT_FALSE(first.finished);  // endless runs end only by a fall
    // What the last spawn saved, read back from the file as a relaunched game would.
    EndlessData reloaded;
    reloaded.InitLastFightData();
    ASSERT_TRUE(reloaded.isSaved());
    struct Saved {
        int unit;
        engine::Vec2 at;
    };
    std::vector<Saved> saved;
    for (const auto& [id, record] : reloaded.GetMapEnemyList()) saved.push_back({record->characterId, {record->x, record->y}});
    ASSERT_FALSE(saved.empty());
    // Read before the second run, which adds to the same profile's score.
    const int score = ConfigData::GetInstance()->getEndlessScore();
    EXPECT_GT(score, 0);

    BattleSetup again = setup;
    // With no profile callback the second run keeps the profile the first one left, and the score
    // in it.
    again.profile = {};
    again.continueEndless = true;
    std::size_t restored = 0;
    bool looked = false;
    again.observe = [&](double) {
        // The first tick puts the saved enemies back where they stood (a load gives them fresh unit
        // ids, so they are matched by kind and place); seen a tick later, they have walked a few
        // points toward the base at most.
        if (looked || FightLayer::EnemyCount() == 0) return true;
        // Set at the first tick that has enemies on the field, so the match is made once, before
        // they have walked out of the window below.
        looked = true;
        for (const Saved& record : saved) {
            for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pEnemies->snapshot()) {
                const auto* enemy = static_cast<const CBaseCharacter*>(member.get());
                // A match needs the same kind, a height within 1 point and a place from 15 points
                // before the saved x up to it: an enemy saved at x 500 is accepted from 485 to
                // 500, but not at 501.
                if (enemy->GetUnitID() != record.unit || std::abs(enemy->getPositionY() - record.at.y) > 1 ||
                    enemy->getPositionX() > record.at.x || enemy->getPositionX() < record.at.x - 15)
                    continue;
                // The break lets each saved record count at most once, so restored reaches
                // saved.size() only if every record found a match.
                ++restored;
                break;
            }
        }
        return true;
    };
    const BattleOutcome second = battlesupport::PlayBattle(m_app, again);
    EXPECT_EQ(restored, saved.size());
    EXPECT_FALSE(second.finished);
    // The run went on from its score: each kill of the continued run adds its five to it.
    const FightLayer* layer = battlesupport::RunningBattlefield(m_app);
    ASSERT_NE(layer, nullptr);
    EXPECT_GT(layer->m_iKillCount, 0);
    // With a saved score of 200 and 12 kills in the second run, the profile must show 260.
    EXPECT_EQ(ConfigData::GetInstance()->getEndlessScore(), score + 5 * layer->m_iKillCount);
    EXPECT_GE(first.frames + second.frames, 300u * 60);
}

TEST_F(WholeBattle, TheAttackModeComesFromTheLevelRecordAsOnTheWarBoard) {
    struct Case {
        BattleMode mode;
        int level;
        bool attack;
    };
    // The first two cases ask for one mode on a level whose record says the other, so a flag taken
    // from the requested mode would fail them.
    const Case cases[] = {
        {BattleMode::Campaign, 6, true}, {BattleMode::Attack, 1, false}, {BattleMode::Campaign, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BattleSetup setup = UpgradedSetup(c.mode, c.level);
        // Starts as the opposite of the expected value, so the case fails if observe is never
        // called.
        bool attack = !c.attack;
        setup.observe = [&](double) {
            attack = GameConfig::IsAttackMode;
            // Returning false ends the battle as soon as the flag has been read.
            return false;
        };
        Play(setup);
        EXPECT_EQ(attack, c.attack);
    }
}

TEST_F(WholeBattle, TheScriptedPlayerCallsThroughTheHudsButtonsWhichThenCoolDown) {
    BattleSetup setup = UpgradedSetup(BattleMode::Campaign, 1);
    setup.maxSeconds = 60;
    bool soldierCooling = false, skillCooling = false;
    // Cooling passes, so both flags are latched with |= at every tick: one button seen not ready
    // at one moment is enough. The battle stops once both kinds have been seen, or after 60 s.
    setup.observe = [&](double) {
        const FightUILayer* hud = battlesupport::RunningHud(m_app);
        for (const engine::MenuItemSprite* item : battlesupport::SoldierButtons(hud))
            soldierCooling |= !static_cast<const FightSoldierIcon*>(item->getNormalImage())->m_bReady;
        for (const engine::MenuItemSprite* item : battlesupport::SkillButtons(hud))
            skillCooling |= !static_cast<const FightSkillIcon*>(item->getNormalImage())->m_bReady;
        return !(soldierCooling && skillCooling);
    };
    Play(setup);
    EXPECT_TRUE(soldierCooling);
    EXPECT_TRUE(skillCooling);
}

TEST_F(WholeBattle, ARevivedHeroFightsOnWithTheOfferGoneFromTheScene) {
    BattleSetup setup;
    setup.revives = 1;
    setup.maxSeconds = 40;
    const int freeRevives = ConfigData::GetInstance()->getReviveFreeCount();
    ASSERT_GT(freeRevives, 0);
    double felledAt = -1;
    bool revived = false, offerStayed = false;
    setup.observe = [&](double seconds) {
        FightLayer* layer = battlesupport::RunningBattlefield(m_app);
        CMainPlayer* hero = layer ? layer->GetMainPlayer() : nullptr;
        if (!hero) return true;
        if (felledAt < 0 && seconds >= 3) {
            // The blow equals all the blood the hero has left at that moment. felledAt then stays
            // set, so he is struck only once and a later fall would be the battle's own doing.
            hero->beHurt(hero->GetBlood());
            felledAt = seconds;
        } else if (felledAt >= 0 && !layer->m_bFightOver && hero->GetBlood() > 0) {
            revived = true;
            // Checked at every tick after the revival, so an offer that lingers for even one tick
            // is caught.
            offerStayed |= battlesupport::RunningRevivePanel() != nullptr;
        }
        // The fight is watched for 15 s after the blow: struck at 3 s, it runs to about 18 s, well
        // inside the 40 s limit.
        return felledAt < 0 || seconds < felledAt + 15;
    };
    battlesupport::PlayBattle(m_app, setup);
    EXPECT_TRUE(revived);
    EXPECT_FALSE(offerStayed);
    EXPECT_EQ(ConfigData::GetInstance()->getReviveFreeCount(), freeRevives - 1);  // answered on the offer itself
}
