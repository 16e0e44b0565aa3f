/*
 * Drives an endless run in two halves that share one EndlessSave. The first half plays a new run
 * and, whenever the snapshot's time moves, copies the snapshot, the profile and the save files;
 * the second continues the run and compares the restored battle with that copy before playing on.
 * It then ends by a fall or by save-and-exit, and each ending has its own checks. Unit kinds are
 * compared as sorted lists, so the order in which units are stored does not matter.
 */
#include "EndlessRun.h"

#include "ModePanels.h"
#include "Relaunch.h"

#include "support/RunningLayer.h"

#include "app/GameConfig.h"
#include "engine/FileUtils.h"
#include "model/GameModel.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/PrewarScene.h"
#include "view/ui/SpecialModeUILayer.h"
#include "vo/EndlessData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace playthrough {

namespace {

// Used to tie score to kills: a run saved at 400 points and continued for 30 kills must end at 400
// + 5 * 30 = 550.
constexpr int kScorePerKill = 5;
// A spawn comes at least every this many seconds of endless time (the table's longest interval
// and a tick).
constexpr double kSpawnMargin = 11;
constexpr double kScreenSeconds = 30;
// Where the panel's score board shows its rows.
constexpr float kScoreRowY = 295;
constexpr float kBestRowY = 210;
constexpr int kFirstSoldier = 1000;
constexpr int kLastSoldier = 1999;

// The kinds a snapshot file keeps of its records: the first 50 in unique-id order.
std::vector<int> kindsOf(const EndlessData::UnitMap& records) {
    constexpr std::size_t kKept = 50;
    std::vector<int> kinds;
    // Records past the fiftieth are left out, as they will not come back on continue: of 53
    // records, the three with the highest ids are not expected on the field.
    for (const auto& [id, record] : records)
        if (kinds.size() < kKept) kinds.push_back(record->characterId);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// The kinds on the battlefield: the living enemies, the called own units.
std::vector<int> enemiesOnField() {
    std::vector<int> kinds;
    for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pEnemies->snapshot())
        if (const auto* enemy = static_cast<const CBaseCharacter*>(member.get()); enemy->GetBlood() > 0)
            kinds.push_back(enemy->GetUnitID());
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

std::vector<int> soldiersOnField() {
    std::vector<int> kinds;
    for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pMilitary->snapshot()) {
        const auto* unit = static_cast<const CBaseCharacter*>(member.get());
        // Side, id range and health must all hold, so the list's other members do not upset the
        // comparison with the saved soldiers. Both ends of the range count: 1000 and 1999 are in,
        // 2000 is out.
        if (unit->GetSide() == CBaseCharacter::SIDE_SOLDIER && unit->GetUnitID() >= kFirstSoldier &&
            unit->GetUnitID() <= kLastSoldier && unit->GetBlood() > 0)
            kinds.push_back(unit->GetUnitID());
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// The panel shows the profile's two endless scores.
void expectScoresShown(GameSession& game, SpecialModeUILayer* panel, int score, int best) {
    // Both numbers sit on the same board, so only the height of their row tells the score from the
    // best.
    const engine::Node* board = testsupport::HeadlessApp::findByPicture(panel, "EndlessUI/ScoreBg");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(NumberRow(board, kScoreRowY), std::to_string(score));
    EXPECT_EQ(NumberRow(board, kBestRowY), std::to_string(best));
    game.expectClean();
}

// The panel closes on each of its buttons (and may go with it).
void tapPanelButton(GameSession& game, SpecialModeUILayer* panel, const char* picture) {
    // The tap may destroy the panel, so it is watched through a weak reference and asked isShown()
    // only if it still lives. Callers must not use their panel pointer after this returns.
    const engine::WeakRef<SpecialModeUILayer> held(panel);
    ASSERT_NO_FATAL_FAILURE(game.tapOn(testsupport::HeadlessApp::findByPicture(panel, picture)));
    EXPECT_TRUE(!held || !held->isShown()) << "the panel closes";
}

// A run ends only by a fall: its awards are those of campaign level 1, which endless enemies drop
// nothing for, and the run is closed; the fail dialogue leads to the town.
void expectTheFall(GameSession& game, const ModeProgress& before, const FoughtBattle& fought) {
    EXPECT_FALSE(fought.outcome.win);
    EXPECT_TRUE(fought.outcome.reason == FightLayer::OVER_HERO || fought.outcome.reason == FightLayer::OVER_WALL)
        << fought.outcome.reason;
    EXPECT_EQ(fought.outcome.honour, 0);
    // With no award for the level, the battle's silver is just what was picked up: 35 picked up on
    // top of 200 must leave 235 in the profile.
    EXPECT_EQ(fought.outcome.silver, fought.silverPicked);
    const ModeProgress after = ModeProgressNow();
    EXPECT_EQ(after.silver, before.silver + static_cast<uint32_t>(fought.silverPicked));
    EXPECT_EQ(after.honour, before.honour);
    EXPECT_EQ(after.rushStage, before.rushStage);
    // A fresh object is loaded rather than asking the singleton, so state left over from the
    // battle cannot answer for the saved run.
    EndlessData closed;
    closed.InitLastFightData();
    EXPECT_FALSE(closed.isSaved()) << "a fallen run can no longer be continued";
    // The result panel has to be tapped away first; the fail dialogue comes only after it.
    LeaveResult(game.app, [&game] { game.step(); });
    ASSERT_NO_FATAL_FAILURE(game.leaveByFailStory());
    EXPECT_TRUE(TownAtRest(game)) << "the fail dialogue leads to the town";
}

// A run that holds out is left as a player leaves it: the HUD's pause, then its save-and-exit, to
// the town with the endless panel open; the run stays there to be continued.
void leaveBySaveAndExit(GameSession& game) {
    ASSERT_NO_FATAL_FAILURE(game.tapOn(game.app.findByPicture("FightSceneIcons/pause")));
    // One frame lets the tap on pause take effect before the exit button is looked for.
    game.step();
    ASSERT_NO_FATAL_FAILURE(game.tapOn(game.app.findByPicture("FightSceneIcons/BtnBack")));
    EXPECT_TRUE(game.stepUntil([&game] { return !game.inBattle(); }, kScreenSeconds)) << "the battle leaves";
    EXPECT_TRUE(TownAtRest(game));
    EXPECT_NE(EndlessPanel(game), nullptr) << "the town opens at the endless panel";
    EndlessData kept;
    kept.InitLastFightData();
    EXPECT_TRUE(kept.isSaved()) << "a run left this way can be continued";
}

}  // namespace

EndlessSave PlayEndlessUntilQuit(GameSession& game, double battleSeconds) {
    EndlessSave save;
    // This function returns a value, so ASSERT macros cannot be used in it. Helpers that may fail
    // fatally are followed by a HasFatalFailure check instead, and the caller gets whatever was
    // filled in so far.
    game.visitBarracks();
    if (::testing::Test::HasFatalFailure()) return save;
    SpecialModeUILayer* panel = OpenEndlessPanel(game);
    if (!panel) return save;
    const ConfigData* profile = ConfigData::GetInstance();
    expectScoresShown(game, panel, profile->getEndlessScore(), profile->getEndlessBestScore());
    tapPanelButton(game, panel, "EndlessUI/RestartBtn");
    if (::testing::Test::HasFatalFailure()) return save;
    EXPECT_TRUE(GameConfig::IsEndlessMode);
    EndlessData* snapshot = EndlessData::GetInstance();
    EXPECT_EQ(snapshot->GetEndlessModeType(), ENDLESS_NEW);
    game.enterBattleThroughPrewar();
    if (::testing::Test::HasFatalFailure()) return save;
    EXPECT_EQ(profile->getEndlessScore(), 0) << "a new run starts from no score";

    // Every spawn writes the snapshot and the profile: what each write held is kept.
    const std::string folder = engine::FileUtils::getInstance().writablePath();
    // A write is noticed by the snapshot's time moving. No battle time is -1, so a first snapshot
    // at 0 s counts as well.
    float savedTime = -1;
    const auto step = [&] {
        game.step();
        // Exact comparison of floats is right here: the same stored value is read twice, with no
        // arithmetic between.
        if (!game.inBattle() || snapshot->getTimeInStep() == savedTime) return;
        savedTime = snapshot->getTimeInStep();
        ++save.saves;
        save.time = savedTime;
        save.step = snapshot->getEndlessStep();
        save.points = snapshot->getcallCoin();
        save.heroHealth = snapshot->getPlayerBlood();
        save.enemies = kindsOf(snapshot->GetMapEnemyList());
        save.soldiers = kindsOf(snapshot->GetMapSoldierList());
        // The profile and files are copied in the same frame as the snapshot. Kills made after the
        // last write raise the running score but are not in that snapshot, so figures read at the
        // end of the run could not be compared with what continue restores.
        save.profile = ModeProgressNow();
        save.files = SaveFiles(folder);
    };
    // The margin leaves room for one more spawn after the time asked for: with 120 s the battle
    // may run to 131 s, and a spawn at 119 s is followed by another by 130 s.
    const FoughtBattle fought = FightToResult(game.app, step, battlesupport::BattleMode::Endless, battleSeconds + kSpawnMargin);
    const GameModel* model = GameModel::GetInstance();
    std::printf("endless run: %.1f s of battle, %d snapshots, the last at %.1f s (step %d, %zu enemies, %zu soldiers, "
                "score %d), %d kills\n",
                double(model->m_icurTime), save.saves, double(save.time), save.step, save.enemies.size(),
                save.soldiers.size(), save.profile.score, fought.outcome.kills);
    // An endless battle finishes only by a fall, so a result record here means the run was lost
    // too early.
    EXPECT_FALSE(fought.outcome.finished) << "the run holds out for " << battleSeconds << " s of battle; it fell at "
                                          << model->m_icurTime << " s (reason " << fought.outcome.reason << ")";
    EXPECT_GE(model->m_icurTime, battleSeconds);
    EXPECT_GE(save.time, battleSeconds) << "a spawn was saved after " << battleSeconds << " s";
    EXPECT_GT(save.profile.score, 0);
    EXPECT_FALSE(save.enemies.empty());
    game.expectClean();
    return save;
}

EndlessEnd ContinueEndless(GameSession& game, const EndlessSave& save, double maxSeconds) {
    EndlessEnd end;
    SpecialModeUILayer* panel = OpenEndlessPanel(game);
    if (!panel) return end;
    // The relaunched game must show the score of the last snapshot, which can be lower than the
    // one on screen when the game was quit.
    expectScoresShown(game, panel, save.profile.score, save.profile.best);
    tapPanelButton(game, panel, "EndlessUI/ContinueBtn");
    if (::testing::Test::HasFatalFailure()) return end;
    EXPECT_TRUE(GameConfig::IsEndlessMode);
    EXPECT_EQ(EndlessData::GetInstance()->GetEndlessModeType(), ENDLESS_CONTINUE) << "the saved run is continued";

    // Straight to the battle's loading, without the pre-battle scene.
    bool prewar = false;
    int loading = 0;
    const auto looking = [&] {
        // Both scenes may be gone again when the wait ends, so each frame is looked at and what
        // was seen is remembered.
        prewar = prewar || testsupport::runningLayer<PrewarScene>() != nullptr;
        if (const LoadingScene* scene = testsupport::runningLayer<LoadingScene>()) loading = scene->sceneType();
        // The battle being up is not enough: the checks below read what its first tick restores,
        // so the wait also needs this flag to be down.
        return game.inBattle() && !GameConfig::NeedUpdateFightData;
    };
    EXPECT_TRUE(game.stepUntil(looking, kScreenSeconds)) << "the battle follows its loading and ticks";
    EXPECT_FALSE(prewar);
    EXPECT_EQ(loading, LoadingScene::SCENE_TYPE_FIGHT);
    // A failed EXPECT does not stop the function, so a battle that never came is caught here
    // before its state is read.
    if (!game.inBattle()) return end;

    // Its first tick put the saved run back.
    const GameModel* model = GameModel::GetInstance();
    EXPECT_EQ(model->m_iEndlessStep, save.step);
    EXPECT_GE(model->m_icurTime, save.time);
    EXPECT_LE(model->m_icurTime, save.time + 0.2f) << "the run goes on from the time it was saved at";
    // With 300 points at the save, 300 % 256 = 44 are expected back.
    EXPECT_EQ(model->m_iFightPoint, save.points % 256) << "the snapshot keeps the points in a byte";
    EXPECT_EQ(ConfigData::GetInstance()->getEndlessScore(), save.profile.score);
    EXPECT_EQ(enemiesOnField(), save.enemies);
    EXPECT_EQ(soldiersOnField(), save.soldiers);
    const FightLayer* layer = battlesupport::RunningBattlefield(game.app);
    const CMainPlayer* hero = layer ? layer->GetMainPlayer() : nullptr;
    EXPECT_NE(hero, nullptr);
    if (hero) {
        EXPECT_EQ(hero->GetBlood(), save.heroHealth);
    }
    game.expectClean();

    // Taken after the restore and before the fight, so that the awards checked after a fall are
    // those of this stretch alone.
    const ModeProgress before = ModeProgressNow();
    const FoughtBattle fought =
        FightToResult(game.app, [&game] { game.step(); }, battlesupport::BattleMode::Endless, maxSeconds);
    const FightLayer* field = battlesupport::RunningBattlefield(game.app);
    end.fell = fought.outcome.finished;
    // A run that holds out has no result record to fill the outcome from, so the kills are read
    // off the battlefield while it is still there.
    end.kills = field ? field->m_iKillCount : fought.outcome.kills;
    end.reason = fought.outcome.reason;
    end.seconds = model->m_icurTime;
    end.score = ConfigData::GetInstance()->getEndlessScore();
    end.best = ConfigData::GetInstance()->getEndlessBestScore();
    std::printf("endless run continued: %s at %.1f s of battle (reason %d), %d kills, score %d (best %d)\n",
                end.fell ? "fell" : "held out", end.seconds, end.reason, end.kills, end.score, end.best);
    // Its score counts every kill and the best keeps up with it.
    EXPECT_EQ(end.score, save.profile.score + kScorePerKill * end.kills);
    // With a saved best of 600, a final score of 550 leaves it at 600, while 650 raises it to 650.
    EXPECT_EQ(end.best, std::max(save.profile.best, end.score));
    if (end.fell) {
        expectTheFall(game, before, fought);
    } else {
        leaveBySaveAndExit(game);
    }
    if (::testing::Test::HasFatalFailure()) return end;
    // The panel shows the run's score and the best; its back button closes it.
    if (SpecialModeUILayer* again = EndlessPanel(game) ? EndlessPanel(game) : OpenEndlessPanel(game)) {
        // After save-and-exit the panel is already up; otherwise it has just been opened from the
        // town. Either way it must show the final figures, not those of the save.
        expectScoresShown(game, again, end.score, end.best);
        tapPanelButton(game, again, "warselect/backTownBtn");
    }
    game.expectClean();
    return end;
}

}  // namespace playthrough
