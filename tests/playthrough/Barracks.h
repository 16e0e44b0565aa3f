// How the playthrough spends its silver in an open upgrade dialog: the cheapest upgrade its
// honour allows, again and again, over everything unlocked (soldiers, heroes, the wall and
// towers, skills), as the upgrade card's silver button does it. The one place to change when
// the dialog's own cards take over.
#pragma once

#include <vector>

namespace playthrough {

struct Upgrade {
    int id = 0;
    int toLevel = 0;
    int silver = 0;
};

// The upgrades made, in order.
std::vector<Upgrade> SpendSilverOnUpgrades();

}  // namespace playthrough
