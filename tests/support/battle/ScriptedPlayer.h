// The scripted player of a running battle: it calls every chosen unit when its points and
// cooldown allow, fires every chosen skill when ready, leaves the hero to pick its own targets
// (drops fly to it by themselves), walks the hero on in short steps while no enemy ahead is in
// its reach (in defences only toward enemies that fight from beyond it) and answers the revive
// offer. It stands where the HUD's buttons would be pressed, so a player of the real HUD can
// take its place.
#pragma once

#include "support/HeadlessApp.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class FightLayer;

namespace battlesupport {

enum class BattleMode { Campaign, Attack, Rush, Endless };

class ScriptedPlayer {
public:
    // `revives`: offers taken before refusing; `onRevive` runs at each one taken.
    ScriptedPlayer(BattleMode mode, int revives, bool walkHero, std::function<void()> onRevive = {})
        : m_mode(mode), m_revivesLeft(revives), m_walkHero(walkHero), m_onRevive(std::move(onRevive)) {}
    // One look at the battle after frame `frame` (counted from the battle's start) ran.
    void act(testsupport::HeadlessApp& app, const FightLayer& layer, uint64_t frame);

private:
    BattleMode m_mode;
    int m_revivesLeft;
    bool m_walkHero;
    std::function<void()> m_onRevive;
    std::map<int, double> m_readyAt;  // unit or skill id -> battle second it may be used again
    double m_overSince = -1;
    bool m_fingerDown = false;
};

}  // namespace battlesupport
