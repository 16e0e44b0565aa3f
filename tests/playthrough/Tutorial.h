// The guided tutorial played as a new player meets it: the opening story, the town's lessons up
// to the first level, the pre-battle picks, the lessons of the first battle, then the barracks'
// lessons and the first upgrade. Every step taps what the lesson shows (its invisible button, or
// the screen's own control it lights up) and waits, within a bound, for the lesson to move on; a
// step that does not fails the test with the step and what the screen shows.
#pragma once

#include "BattleDriver.h"

#include <functional>

namespace playthrough {

class GameSession;

// Told as each guided battle starts (its battle scene running, before any lesson) and with what
// it came to once its result is posted.
struct GuidedBattleWatch {
    std::function<void()> started;
    std::function<void(const FoughtBattle&)> ended;
};

// From the title's way into the town of a new player until the tutorial lets the player go: its
// record saved finished, the town's own menus taking taps again.
void PlayTutorial(GameSession& game, const GuidedBattleWatch& watch);

}  // namespace playthrough
