/*
 * Starts and fights a level, then leaves its result, with the frames run through
 * GameSession::step().
 */
#include "LevelAttempt.h"

#include "app/GameConfig.h"
#include "view/scene/TownScene.h"

#include <gtest/gtest.h>

namespace playthrough {

FoughtBattle FightLevel(GameSession& game, int level, double maxSeconds) {
    game.startLevel(level);
    // An empty result here means the battle was never reached.
    if (::testing::Test::HasFatalFailure()) return {};
    return FightToResult(game.app, [&game] { game.step(); },
                         GameConfig::IsAttackMode ? battlesupport::BattleMode::Attack : battlesupport::BattleMode::Campaign,
                         maxSeconds);
}

void LeaveBattle(GameSession& game, bool won) {
    LeaveResult(game.app, [&game] { game.step(); });
    if (!won) {
        ASSERT_NO_FATAL_FAILURE(game.leaveByFailStory());
    }
    // A loss is over once the town runs; a win must also have the war board up.
    ASSERT_TRUE(game.stepUntil([&game, won] { return game.town() && (!won || game.town()->warBoard()); }, 30))
        << "the battle leaves for the " << (won ? "war board" : "town");
    game.expectClean();
}

}  // namespace playthrough
