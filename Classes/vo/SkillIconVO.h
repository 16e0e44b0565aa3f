// One skill of the pre-battle selection, as the selection panels, the HUD and the profile pass it.
#pragma once

#include "engine/Ref.h"

#include <string>

class SkillIconVO : public engine::Ref {
public:
    ~SkillIconVO() override = default;

    // A new object with every field copied; the caller holds its one reference (not autoreleased).
    SkillIconVO* copy() const;

    int id = 0;            // the skill's item id
    std::string iconName;  // the level-up table's icon picture name
    int level = 0;
    int cooldown = 0;  // seconds
};
