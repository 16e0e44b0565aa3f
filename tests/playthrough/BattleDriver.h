// How the playthrough fights a battle: the scripted player (support/battle/ScriptedPlayer.h)
// chooses, and every press is a tap on the battle's own buttons: the HUD's unit and skill
// buttons, the revive offer's OK (free, or paid with the gold in hand) or cancel, and the
// result panel, tapped until it hands the battle on.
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
// Taps the result panel until it closes (the newest unlock, if any, shows on the first tap
// that counts): the battle goes on to its end story, the war board or the fail dialogue.
void LeaveResult(testsupport::HeadlessApp& app, const std::function<void()>& step);

}  // namespace playthrough
