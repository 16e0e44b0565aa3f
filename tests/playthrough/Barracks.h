// How the playthrough spends its silver: the town's four upgrade lists (soldiers, heroes, skills,
// the wall and towers) opened by tapping their buildings, each looked at once a visit, and the
// cheapest upgrade that the honour allows bought again and again over all of them by a tap on
// its card's silver button, the list dragged until the card is in view. Each list is closed by
// its own close button.
#pragma once

#include "support/HeadlessApp.h"

#include <functional>
#include <vector>

namespace playthrough {

struct Upgrade {
    int id = 0;
    int toLevel = 0;
    int silver = 0;
};

// From the town's menus (no board, no dialog) back to them; `step` runs one frame. The upgrades
// made, in order; each is checked against the profile's level and silver as it is made.
std::vector<Upgrade> SpendSilverOnUpgrades(testsupport::HeadlessApp& app, const std::function<void()>& step);

}  // namespace playthrough
