// One soldier or hero of the pre-battle selection, with what its call button needs.
#pragma once

#include "engine/Ref.h"

#include <string>

class SoldierIconVO : public engine::Ref {
public:
    ~SoldierIconVO() override = default;

    // A new object with every field copied; the caller holds its one reference (not autoreleased).
    SoldierIconVO* copy() const;

    int id = 0;
    std::string iconName;
    int spare = 0;         // copied along, never set otherwise
    int callCooldown = 0;  // seconds
    int roleType = 0;      // 1 attack, 2 defence, 3 cure: the badge on the icon
    int callCost = 0;      // battle points
};
