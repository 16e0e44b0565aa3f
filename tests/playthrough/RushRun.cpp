/*
 * Plays the level rush stage by stage from the stage the profile holds. Each attempt goes from the
 * barracks to the town's rush panel, through the pre-battle choice into the battle, and back to
 * the town. The panel's figures are compared with the stage's data row, and the awards with a
 * profile snapshot taken just before the fight. The steps use fatal assertions, so the loop asks
 * after them whether one failed and stops with the stages won so far.
 */
#include "RushRun.h"

#include "CampaignProfile.h"
#include "ModePanels.h"
#include "ModeProgress.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "model/GameModel.h"
#include "view/ui/LevelRushPanel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace playthrough {

namespace {

constexpr double kLongestBattleSeconds = 600;
constexpr int kHonourPerStar = 10;
// Where the panel's centre board shows its rows.
constexpr float kStageRowY = 365;
constexpr float kPointsRowY = 290;
constexpr float kRewardRowY = 212;

const CKrLevelInfo* rushRow(int stage) {
    return CSingleton<CAllInfoData>::instance()->GetBattleLevelDataInfo(GameConfig::RUSH_BATTLE_ID, stage);
}

// The reward the panel shows: the first entry of the row's dictionary with an amount of 1 or more.
std::string shownReward(const CKrLevelInfo& row) {
    // An empty result equals what NumberRow gives for a missing row, so a stage without a reward
    // is expected to show no reward row.
    if (!row.m_pRewards) return "";
    // Entries that are not a KrInteger, or hold less than 1, are passed over: amounts 0 and then 3
    // give "3".
    for (const auto& [id, value] : *row.m_pRewards)
        if (const auto* amount = dynamic_cast<const KrInteger*>(value.get()); amount && amount->getValue() >= 1)
            return std::to_string(amount->getValue());
    return "";
}

// Star n is bit n - 1, counted from 1: a value of 5 (binary 101) holds stars 1 and 3.
bool held(uint8_t stars, int star) { return (stars >> (star - 1)) & 1u; }

// A rush battle books its stars and end bonus on campaign level 1 and moves the stage on when won.
void expectRushAwards(const ModeProgress& before, const FoughtBattle& fought) {
    const ModeProgress after = ModeProgressNow();
    const bool won = fought.outcome.win;
    const bool firstWin = won && !held(before.levelOneStars, 1);
    // Only stars not held before earn honour. A first win that also drops a new star 3 and an
    // already held star 2 makes 2 new stars, so 20 honour.
    int newStars = firstWin ? 1 : 0;
    // starCounts begins at star 2, hence the index star - 2; star 1 comes from winning and is not
    // in it.
    for (int star = 2; star <= 5; ++star)
        if (fought.starCounts[static_cast<std::size_t>(star - 2)] > 0 && !held(before.levelOneStars, star)) ++newStars;
    const int silver = fought.silverPicked + (firstWin ? FirstWinSilver(1) : 0);
    EXPECT_EQ(fought.outcome.honour, kHonourPerStar * newStars);
    EXPECT_EQ(fought.outcome.silver, silver);
    EXPECT_EQ(after.honour, before.honour + static_cast<uint32_t>(kHonourPerStar * newStars));
    EXPECT_EQ(after.silver, before.silver + static_cast<uint32_t>(silver));
    EXPECT_EQ(after.rushStage, before.rushStage + (won ? 1 : 0));
    EXPECT_EQ(after.rushPoints, won ? 0 : before.rushPoints) << "bought points stay until their stage is won";
    EXPECT_EQ(after.crates, before.crates);
    // This counts the kinds of star dropped, whether held before or not, so it can differ from
    // newStars. Three drops of one star count once.
    int stars = 0;
    for (int count : fought.starCounts) stars += count > 0 ? 1 : 0;
    EXPECT_EQ(fought.outcome.stars, stars) << "a won rush battle shows no first star";
}

// The panel as the profile and the stage's row say it must show; its start button tapped.
void startFromPanel(GameSession& game, int stage, int& startPoints) {
    LevelRushPanel* panel = OpenRushPanel(game);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->isFinished()) << "stage " << stage << " is there to play";
    const CKrLevelInfo* row = rushRow(stage);
    ASSERT_NE(row, nullptr);
    // The budget is the row's own points plus those bought for this stage: 100 in the row and 20
    // bought would give 120. It is handed back through the reference because fatal assertions need
    // a function returning void.
    startPoints = row->m_iStartPoints + ConfigData::GetInstance()->getCurrentRushExchangeMotion();
    EXPECT_EQ(panel->actionPoints(), startPoints);
    // If the board is not found, NumberRow returns "" and the comparisons below report it.
    const engine::Node* board = game.app.findByPicture("LevelRushUI/CentBg");
    EXPECT_EQ(NumberRow(board, kStageRowY), std::to_string(stage));
    EXPECT_EQ(NumberRow(board, kPointsRowY), std::to_string(startPoints));
    EXPECT_EQ(NumberRow(board, kRewardRowY), shownReward(*row));
    TapButton(game, panel->startButton());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(GameConfig::IsRushMode);
    EXPECT_EQ(RushPanel(game), nullptr) << "the panel closes";
    ASSERT_NO_FATAL_FAILURE(game.enterBattleThroughPrewar());
    const GameModel* model = GameModel::GetInstance();
    // Checked only after the pre-battle choice, when the battle has been entered.
    EXPECT_EQ(model->m_iMaxFightPoint, startPoints) << "the rush budget is the battle's ceiling";
}

// After a rush battle's result: a win comes back to the town with the panel open, a loss through
// the fail dialogue to the town. Either way the panel is closed again, the town's menus free.
void leaveRushBattle(GameSession& game, bool won) {
    LeaveResult(game.app, [&game] { game.step(); });
    if (!won) {
        // Only a loss passes through the fail story; after a win the wait for the town follows
        // directly.
        ASSERT_NO_FATAL_FAILURE(game.leaveByFailStory());
    }
    ASSERT_TRUE(game.stepUntil([&game] { return game.town() != nullptr; }, 30)) << "the battle leaves for the town";
    ASSERT_TRUE(TownAtRest(game));
    // Looked up only once the transition is over. After a loss it should be null, and then there
    // is nothing to close.
    LevelRushPanel* panel = RushPanel(game);
    EXPECT_EQ(panel != nullptr, won) << "a won rush battle opens the town at the rush panel";
    if (panel) {
        ASSERT_NO_FATAL_FAILURE(game.tapOn(panel->backButton()));
    }
    EXPECT_EQ(RushPanel(game), nullptr);
    game.expectClean();
}

}  // namespace

// Returns one record for each stage won, in order. From stage 9 to a last stage of 12 that is 4
// records; when the profile is already past lastStage the list is empty.
std::vector<RushStage> PlayLevelRush(GameSession& game, int lastStage) {
    std::vector<RushStage> stages;
    for (int stage = ConfigData::GetInstance()->getLevelRushID(); stage <= lastStage; ++stage) {
        SCOPED_TRACE("rush stage " + std::to_string(stage));
        RushStage record{stage};
        bool won = false;
        while (!won && record.attempts < kRushAttemptsPerStage) {
            ++record.attempts;
            game.visitBarracks();
            if (::testing::Test::HasFatalFailure()) return stages;
            startFromPanel(game, stage, record.startPoints);
            if (::testing::Test::HasFatalFailure()) return stages;
            // Taken after the barracks visit, so silver spent there does not enter the award sums,
            // and before the fight, so that everything the battle books does.
            const ModeProgress before = ModeProgressNow();
            const FoughtBattle fought = FightToResult(game.app, [&game] { game.step(); }, battlesupport::BattleMode::Rush,
                                                      kLongestBattleSeconds);
            EXPECT_TRUE(fought.outcome.finished) << "the battle ends within " << kLongestBattleSeconds << " s";
            // Without a finished battle there are no awards to compare and no result to leave, so
            // the run ends here.
            if (!fought.outcome.finished) return stages;
            expectRushAwards(before, fought);
            won = fought.outcome.win;
            // Frames and silver add up over the attempts at a stage, while the kills and start
            // points are those of the latest attempt.
            record.frames += fought.outcome.frames;
            record.kills = fought.outcome.kills;
            record.silver += fought.outcome.silver;
            std::printf("rush stage %d attempt %d: %s (reason %d) on %d points, %d kills, %d silver, after %.1f s\n", stage,
                        record.attempts, won ? "won" : "lost", fought.outcome.reason, record.startPoints,
                        fought.outcome.kills, fought.outcome.silver, double(fought.outcome.frames) / 60);
            leaveRushBattle(game, won);
            if (::testing::Test::HasFatalFailure()) return stages;
        }
        EXPECT_TRUE(won) << "won within " << kRushAttemptsPerStage << " attempts";
        // A later stage cannot be reached without winning this one, so the loop does not go on.
        if (!won) return stages;
        stages.push_back(record);
    }
    return stages;
}

bool RushPanelShowsAllDone(GameSession& game) {
    LevelRushPanel* panel = OpenRushPanel(game);
    if (!panel) return false;
    // A finished panel shows the all-done picture and has neither a start nor a supply button.
    // This is read before the back button is tapped, because the tap closes the panel.
    const bool done = panel->isFinished() && game.app.findByPicture("LevelRushUI/LevelRushAllDone") != nullptr &&
                      !panel->startButton() && !panel->supplyButton();
    game.tapOn(panel->backButton());
    EXPECT_EQ(RushPanel(game), nullptr) << "the back button closes the panel";
    return done;
}

}  // namespace playthrough
