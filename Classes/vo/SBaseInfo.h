// One upgrade entry of the profile: an item, its level and the honour that unlocks it.
#pragma once

#include <cstdint>

struct SBaseInfo {
    int id = 0;
    uint8_t level = 1;    // from 1
    int unlockHonor = 0;  // honour of the item's first level-up row
};

// The upgrade lists' order: ascending unlock honour (ties in no fixed order).
inline bool SelfCmp(const SBaseInfo& a, const SBaseInfo& b) { return a.unlockHonor < b.unlockHonor; }
