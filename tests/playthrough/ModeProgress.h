// What the saves hold of the level rush and the endless mode, as the profile shows it.
#pragma once

#include "vo/ConfigData.h"

#include <cstdint>
#include <ostream>

namespace playthrough {

struct ModeProgress {
    uint32_t silver = 0;
    uint32_t gold = 0;
    uint32_t honour = 0;
    int rushStage = 0;
    int rushPoints = 0;  // bought for the current rush stage
    int crates = 0;
    int boxes = 0;
    int score = 0;  // of the current or last endless run
    int best = 0;
    uint8_t levelOneStars = 0;  // rush and endless battles award on campaign level 1
    bool operator==(const ModeProgress&) const = default;
};

inline ModeProgress ModeProgressNow() {
    const ConfigData* profile = ConfigData::GetInstance();
    ModeProgress now{profile->getSilver(),     profile->getGold(),  profile->getHonor(),
                     profile->getLevelRushID(), profile->getCurrentRushExchangeMotion(),
                     profile->getSupplyCrate(), profile->GetSupplyNum_Endless(), profile->getEndlessScore(),
                     profile->getEndlessBestScore(), 0};
    for (int star = 1; star <= 5; ++star)
        if (profile->GetStarState(1, star)) now.levelOneStars |= static_cast<uint8_t>(1u << (star - 1));
    return now;
}

inline std::ostream& operator<<(std::ostream& out, const ModeProgress& p) {
    return out << "silver " << p.silver << ", gold " << p.gold << ", honour " << p.honour << ", rush stage " << p.rushStage
               << " (+" << p.rushPoints << " points), crates " << p.crates << ", boxes " << p.boxes << ", endless "
               << p.score << " (best " << p.best << "), level 1 stars " << int(p.levelOneStars);
}

}  // namespace playthrough
