// Plays a whole battle of the content pack headless, with the scripted player (ScriptedPlayer.h).
// Same seed and setup, same battle, frame for frame.
#pragma once

#include "support/HeadlessApp.h"
#include "support/battle/ScriptedPlayer.h"

#include "app/events/ShowFightResultEvent.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace battlesupport {

struct BattleSetup {
    // Campaign and Attack alike play the level as its record says, an attack or a defence.
    BattleMode mode = BattleMode::Campaign;
    uint64_t seed = 1;  // the master seed of every random stream
    int level = 1;  // campaign level (1-based over all wars) or rush stage
    std::vector<int> soldiers = {1001};
    std::vector<int> skills;
    int revives = 0;            // revive offers the player takes before refusing
    bool walkHero = true;       // walk the hero on as ScriptedPlayer.h says
    double maxSeconds = 600;    // battle time after which the run gives up
    bool continueEndless = false;  // endless: continue the saved run instead of starting one
    // Shapes the profile before the battle (levels, unlocks); runs after the profile is loaded.
    std::function<void()> profile;
    // Runs after every 0.1 s of battle (each tick of the battle model); false stops the run.
    std::function<bool(double seconds)> observe;
};

struct BattleOutcome {
    bool finished = false;  // a result record was posted
    bool win = false;
    int reason = 0;
    int stars = 0;  // first star plus star drops picked up
    int honour = 0;
    int silver = 0;
    int kills = 0;
    int losses = 0;
    uint64_t frames = 0;
    std::vector<std::string> trace;  // notifications posted during the battle
};

// The running battle scene's battlefield, or null.
FightLayer* RunningBattlefield(testsupport::HeadlessApp& app);

// Catches the battle's result record while it lives.
class ResultCatcher : public engine::Ref {
public:
    ResultCatcher();
    ~ResultCatcher() override;
    engine::RefPtr<ShowFightResultEvent> record;
};
// The outcome's figures from a result record (sets `finished`).
void ReadRecord(const ShowFightResultEvent& record, BattleOutcome& outcome);

// Points the engine at the built content pack (testsupport::ContentPackFolder), loads the
// catalogue and starts a new profile in the app's writable folder (emptied first); false when the
// pack is not there.
bool UseContentPack(testsupport::HeadlessApp& app);

// What a player has after a good while: the first soldiers, the hero and the wall at level 10,
// the towers, the battle-point skill and three skills at level 5.
void UpgradedProfile();
// A battle with that profile, five soldiers and three skills chosen.
BattleSetup UpgradedSetup(BattleMode mode, int level);

// Enters the battle through the battle scene and plays it until its result record.
BattleOutcome PlayBattle(testsupport::HeadlessApp& app, const BattleSetup& setup);

}  // namespace battlesupport
