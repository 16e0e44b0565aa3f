// The scripted player of a running battle: it calls every chosen unit when its points and
// cooldown allow, fires every chosen skill when ready, leaves the hero to pick its own targets
// (drops fly to it by themselves), walks the hero on in short steps while no enemy ahead is in
// its reach (in defences only toward enemies that fight from beyond it) and answers the revive
// offer. It presses either by posting what the HUD's buttons post, or by tapping the HUD's own
// buttons and the revive offer's (HudButtons.h), where the HUD's checks decide what is ready.
#pragma once

#include "support/HeadlessApp.h"

#include <cstdint>
#include <map>

class FightLayer;

namespace battlesupport {

enum class BattleMode { Campaign, Attack, Rush, Endless };

// How the player's choices reach the battle.
enum class Presses {
    Events,      // the HUD's notifications posted, the revive answered after the end delay
    HudButtons,  // taps on the HUD's buttons and on the revive offer's
};

class ScriptedPlayer {
public:
    // `revives`: offers taken before refusing. Through the buttons an offer is taken when it is
    // free or the gold in hand pays it; one that would need gold bought is refused.
    ScriptedPlayer(BattleMode mode, int revives, bool walkHero, Presses presses = Presses::Events)
        : m_mode(mode), m_revivesLeft(revives), m_walkHero(walkHero), m_presses(presses) {}
    // One look at the battle after frame `frame` (counted from the battle's start) ran.
    void act(testsupport::HeadlessApp& app, const FightLayer& layer, uint64_t frame);

private:
    BattleMode m_mode;
    int m_revivesLeft;
    bool m_walkHero;
    Presses m_presses;
    std::map<int, double> m_readyAt;  // unit or skill id -> battle second it may be used again
    double m_overSince = -1;
    bool m_fingerDown = false;
    int m_spendWaits = 0;  // looks at a gold revive whose answer has not come

    void answerRevivePanel(testsupport::HeadlessApp& app);
    void postReadyChoices(double now);
};

}  // namespace battlesupport
