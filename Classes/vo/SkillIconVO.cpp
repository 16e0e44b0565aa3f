/*
 * Duplicates a skill entry by hand; a new field must be added here.
 */
#include "vo/SkillIconVO.h"

SkillIconVO* SkillIconVO::copy() const {
    auto* other = new SkillIconVO();
    other->id = id;
    other->iconName = iconName;
    other->level = level;
    other->cooldown = cooldown;
    return other;
}
