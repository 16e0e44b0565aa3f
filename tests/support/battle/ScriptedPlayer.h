// The scripted player of a running battle: it presses every unit and skill button the HUD shows
// usable (HudButtons.h), the HUD's own checks deciding what each press does, leaves the hero to
// pick its own targets (drops fly to it by themselves), walks the hero on in short steps while no
// enemy ahead is in its reach (in attacks; in defences only toward enemies that fight from beyond
// it) and answers the revive offer by tapping its buttons.
#pragma once

#include "support/HeadlessApp.h"

#include <cstdint>

class FightLayer;

namespace battlesupport {

enum class BattleMode { Campaign, Attack, Rush, Endless };

// How the player presses the HUD's buttons.
enum class Presses {
    HudItems,    // each button activated where it is: its own callback runs, no frame passes
    HudButtons,  // taps, each running its two frames
};

class ScriptedPlayer {
public:
    // `revives`: offers taken before refusing. An offer is taken when it is free or the gold in
    // hand pays it; one that would need gold bought is refused.
    ScriptedPlayer(BattleMode mode, int revives, bool walkHero, Presses presses = Presses::HudItems)
        : m_mode(mode), m_revivesLeft(revives), m_walkHero(walkHero), m_presses(presses) {}
    // One look at the battle after frame `frame` (counted from the battle's start) ran.
    void act(testsupport::HeadlessApp& app, const FightLayer& layer, uint64_t frame);

private:
    BattleMode m_mode;
    int m_revivesLeft;
    bool m_walkHero;
    Presses m_presses;
    bool m_fingerDown = false;
    int m_spendWaits = 0;  // looks at a gold revive whose answer has not come

    void answerRevivePanel(testsupport::HeadlessApp& app);
};

}  // namespace battlesupport
