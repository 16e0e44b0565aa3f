// The endless mode played as a player plays it: from the town's endless button to its panel, a
// new run through the pre-battle choice, played for a good while and left mid-battle (the game
// quit); then, in the relaunched game, the panel's continue straight into the battle, the run
// checked against what the game saved and played on until the hero or the wall falls.
#pragma once

#include "GameSession.h"
#include "ModeProgress.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playthrough {

// What the game saved at the last endless spawn before it was quit.
struct EndlessSave {
    int saves = 0;       // snapshots written during the run
    float time = 0;      // endless battle time, s
    int step = 0;
    int points = 0;
    int heroHealth = 0;
    std::vector<int> enemies;   // kinds of the live enemies, sorted
    std::vector<int> soldiers;  // kinds of the called own units, sorted
    ModeProgress profile;       // the profile saved with it (the score of the run)
    std::map<std::string, std::string> files;  // the save folder right after
};

struct EndlessEnd {
    bool fell = false;  // the run ended; else it held out and was left by save-and-exit
    int kills = 0;
    int reason = 0;
    double seconds = 0;  // endless battle time at the fall
    int score = 0;
    int best = 0;
};

// From the town: the endless panel's new run, played until `battleSeconds` of endless time have
// passed and a spawn has been saved after them; the battle is left running for the quit.
EndlessSave PlayEndlessUntilQuit(GameSession& game, double battleSeconds);

// From the town of the relaunched game: the panel shows what `save` holds, its continue leads
// straight to the battle, which starts where `save` left off; played until the run ends, its
// awards checked and the fail dialogue taken to the town, or, when it holds out for `maxSeconds` of
// battle, left through the HUD's save-and-exit. Ends in the town.
EndlessEnd ContinueEndless(GameSession& game, const EndlessSave& save, double maxSeconds);

}  // namespace playthrough
