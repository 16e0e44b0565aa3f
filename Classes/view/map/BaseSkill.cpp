/*
 * Gives a skill its caster, level values, effects and timers from trigger to destory. trigger must
 * come before Register, because the battlefield is found by climbing from the map it stores, and
 * setSKillId must come before P can return a real parameter.
 */
#include "view/map/BaseSkill.h"

#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrUpSkill.h"
#include "view/map/BaseEffect.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/SkillRegistry.h"
#include "vo/ConfigData.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"

void BaseSkill::trigger(CBaseCharacter* caster) {
    m_pCaster.reset(caster);
    // A null caster leaves the skill without a map, so Register finds no battlefield and does
    // nothing.
    m_pMap.reset(caster ? caster->getParent() : nullptr);
    m_fCasterX = caster ? caster->getPositionX() : 0;
}

void BaseSkill::destory() {
    // Leaving the list may drop the last reference, so the skill holds itself until the end. The
    // map is forgotten only after Registry() has used it.
    const engine::RefPtr<BaseSkill> self(this);
    if (SkillRegistry* registry = Registry()) registry->removeSkill(this);
    m_pCaster.reset();
    m_pMap.reset();
}

void BaseSkill::Register() {
    if (SkillRegistry* registry = Registry()) registry->saveSkill(this);
}

SkillRegistry* BaseSkill::Registry() const {
    engine::Node* map = m_pMap.get();
    engine::Node* root = map ? map->getParent() : nullptr;
    return root ? dynamic_cast<SkillRegistry*>(root->getParent()) : nullptr;
}

void BaseSkill::setSKillId(int skillId) {
    CAllInfoData* data = CAllInfoData::instance();
    const int level = ConfigData::GetInstance()->GetCurLevelByID(skillId);
    m_pLevelRow = data->GetUpSkill(skillId, level);
    if (!m_pLevelRow) m_pLevelRow = data->GetUpSkill(skillId, 1);
}

int BaseSkill::P(int n) const { return m_pLevelRow ? m_pLevelRow->GetParam(n) : 0; }

BaseEffect* BaseSkill::ShowEffect(const std::string& anim, const engine::Vec2& position, int z, bool loop) {
    BaseEffect* effect = BaseEffect::create();
    effect->PlayAnim(anim, 0, loop);
    effect->setPosition(position);
    if (engine::Node* map = GetMap()) map->addChild(effect, z);
    return effect;
}

// Without a node the call is dropped and `then` never runs. The tag lets a caller stop the timer
// on the node.
void BaseSkill::After(engine::Node* node, float seconds, std::function<void()> then, int tag) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then), this)))
        ->setTag(tag);
}

void BaseSkill::RemoveEffectOf(engine::RefPtr<BaseEffect>& effect) {
    if (effect) effect->ReleaseAll();
    effect.reset();
}

std::vector<engine::RefPtr<CBaseCharacter>> BaseSkill::EnemiesBetween(float from, float to) {
    std::vector<engine::RefPtr<CBaseCharacter>> found;
    if (!CBaseEntity::m_pEnemies) return found;
    for (engine::Ref* member : *CBaseEntity::m_pEnemies) {
        auto* enemy = static_cast<CBaseCharacter*>(member);
        // From 100 to 300, enemies at 100 and 300 are found and one at 301 is not; limits in the
        // wrong order find nothing.
        if (enemy->getPositionX() >= from && enemy->getPositionX() <= to) found.emplace_back(enemy);
    }
    return found;
}

float BaseSkill::CasterX() const {
    const CBaseCharacter* caster = m_pCaster.get();
    return caster ? caster->getPositionX() : m_fCasterX;
}
