/*
 * Duplicates a soldier entry by hand, so a field added to the class must be assigned here.
 */
#include "vo/SoldierIconVO.h"

SoldierIconVO* SoldierIconVO::copy() const {
    auto* other = new SoldierIconVO();
    other->id = id;
    other->iconName = iconName;
    other->spare = spare;
    other->callCooldown = callCooldown;
    other->roleType = roleType;
    other->callCost = callCost;
    return other;
}
