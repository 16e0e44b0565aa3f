// How the playthrough presses the battle's buttons: the scripted player stands in for the HUD's
// unit, skill and revive buttons (free revives only), and the result panel's tap is the
// "fightOver" it would post.
// The one place to change when the HUD's own buttons take over.
#pragma once

#include "support/HeadlessApp.h"
#include "support/battle/BattleRunner.h"

#include <array>
#include <cstdint>
#include <functional>

namespace playthrough {

struct FoughtBattle {
    battlesupport::BattleOutcome outcome;
    int silverPicked = 0;
    std::array<int32_t, 4> starCounts{};  // star drops of types 3..6 picked up
};

// Plays the running battle scene until its result record (or `maxSeconds` of battle time).
// `step` runs one frame.
FoughtBattle FightToResult(testsupport::HeadlessApp& app, const std::function<void()>& step,
                           battlesupport::BattleMode mode, double maxSeconds);
// Taps the result away: the battle leaves for the war board (or the fail dialogue's town).
void LeaveResult(bool won);

}  // namespace playthrough
