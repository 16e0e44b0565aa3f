// One attempt at a level as the campaign plays it, in two halves so that a caller can look at the
// result between them: from the town or the war board into the level's battle and through it,
// then the result tapped away and the way back taken.
#pragma once

#include "BattleDriver.h"
#include "GameSession.h"

namespace playthrough {

// From the town or the board through the pre-battle choice into the battle of `level`, played
// until its result (or `maxSeconds` of battle time).
FoughtBattle FightLevel(GameSession& game, int level, double maxSeconds);
// The result tapped away and, after a loss, the fail dialogue's town button: a win is back on the
// war board, a loss in the town.
void LeaveBattle(GameSession& game, bool won);

}  // namespace playthrough
