// What a skill needs of the battlefield layer (its map's grandparent): a running-skill list that
// keeps each skill alive from its trigger to its end.
#pragma once

class BaseSkill;

class SkillRegistry {
public:
    virtual ~SkillRegistry() = default;
    virtual void saveSkill(BaseSkill* skill) = 0;
    virtual void removeSkill(BaseSkill* skill) = 0;
};
