// What the player's active skills share: the caster, the map the skill draws on, its level row for
// the player's level of it, and its registration with the battlefield, whose running-skill list
// keeps it alive until it ends.
#pragma once

#include "krDataInfo/CKrUpSkill.h"
#include "view/map/BaseEffect.h"

#include "engine/Node.h"

#include <functional>

class CBaseCharacter;
class SkillRegistry;

class BaseSkill : public engine::Node {
public:
    // Skill effects stand above every unit, wherever it stands on the field (units stand at z = 768 - y,
    // the towers at y -90), whatever the window's height.
    static constexpr int kTopZ = 2 * 768;
    static constexpr float kFieldHeight = 768;  // design height of the map

    // Stores the caster and its parent as the map. Every subclass calls it first.
    virtual void trigger(CBaseCharacter* caster);
    // Leaves the battlefield's list (whoever put it there), then forgets caster and map.
    virtual void destory();

    // Loads the level row for the player's current level of the skill (level 1 when it has none).
    void setSKillId(int skillId);
    // Parameter n of the level row, 0 without one.
    int P(int n) const;

protected:
    CBaseCharacter* GetCaster() const { return m_pCaster.get(); }
    engine::Node* GetMap() const { return m_pMap.get(); }
    // Joins the battlefield's running-skill list (the map's grandparent), when there is one.
    void Register();
    // An effect playing `anim` on the map; `loop` effects and those `timed` here stay until removed.
    BaseEffect* ShowEffect(const std::string& anim, const engine::Vec2& position, int z, bool loop);
    // Calls `then` on this skill `seconds` from now, timed on `node` (which is on the field).
    void After(engine::Node* node, float seconds, std::function<void()> then, int tag = engine::Node::kNoTag);
    // Removes an effect the skill shows and forgets it.
    static void RemoveEffectOf(engine::RefPtr<BaseEffect>& effect);
    // The enemies now standing from x `from` to x `to` (both included), in list order, held for the
    // caller's walk while hits take the dying off the list.
    static std::vector<engine::RefPtr<CBaseCharacter>> EnemiesBetween(float from, float to);
    // The caster's x now, or where it stood at the trigger once it is gone.
    float CasterX() const;
    engine::RefPtr<CKrUpSkill> m_pLevelRow;

private:
    SkillRegistry* Registry() const;

    engine::WeakRef<CBaseCharacter> m_pCaster;
    float m_fCasterX = 0;
    engine::WeakRef<engine::Node> m_pMap;
};
