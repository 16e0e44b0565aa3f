// The level rush played as a player plays it: from the town's rush button to the rush panel, its
// start button, the pre-battle choice and the battle, the result tapped away, back to the panel
// that the town opens again, stage after stage; the barracks visited before every attempt.
#pragma once

#include "GameSession.h"

#include <cstdint>
#include <vector>

namespace playthrough {

constexpr int kRushAttemptsPerStage = 3;

struct RushStage {
    int stage = 0;
    int attempts = 0;
    int startPoints = 0;  // what the panel offered for the won attempt
    uint64_t frames = 0;  // battle frames of every attempt
    int kills = 0;        // of the won attempt
    int silver = 0;       // awarded over every attempt
};

// From the town (its menus free), the rush stages from the profile's stage up to `lastStage`, each
// until won; fails the test at a stage not won within kRushAttemptsPerStage. The stages won.
std::vector<RushStage> PlayLevelRush(GameSession& game, int lastStage);

// The town's rush panel opened by its button (and closed again): whether it shows the rush done.
bool RushPanelShowsAllDone(GameSession& game);

}  // namespace playthrough
