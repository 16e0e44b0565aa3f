/*
 * Catches enemies ahead of the caster, stops them and gives each a net, or shows a single empty
 * net if nobody was caught. Each net ends on its own timer in NetDone, which kills the enemy it
 * holds, and the last one to go ends the skill through destory.
 */
#include "view/map/SKill_FeiTianShenWang.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "view/map/CBaseCharacter.h"

namespace {
constexpr const char* kNet = "e002_";
constexpr int kEmptyNetZ = 768;
}

void SKill_FeiTianShenWang::trigger(CBaseCharacter* caster) {
    BaseSkill::trigger(caster);
    if (!caster) return;
    setSKillId(kSkillId);
    m_iReach = P(4);
    m_iMostTargets = P(5);
    const engine::Vec2 at = caster->getPosition();
    m_iStartX = static_cast<int>(at.x);
    for (const auto& enemy : EnemiesBetween(static_cast<float>(m_iStartX), static_cast<float>(m_iStartX + m_iReach))) {
        // Enemies skipped below do not use up the limit: with a limit of 2 and a boss first in the
        // list, the two valid enemies after it are caught.
        if (static_cast<int>(m_caught.size()) >= m_iMostTargets) break;
        if (enemy->IsUntargetable() || GameConfig::isBoss(enemy->GetUnitID()) || enemy->isBuilding() ||
            enemy->IsTrapped()) {
            continue;
        }
        m_caught.push_back(enemy);
    }
    if (m_caught.empty()) {
        BaseEffect* net = ShowEffect(kNet, {at.x + 600, at.y - 210}, kEmptyNetZ, false);
        net->setScale(1.3f);
        m_nets.emplace_back(net);
    }
    for (const auto& enemy : m_caught) {
        enemy->PlayActById(CBaseCharacter::ACT_IDLE);
        enemy->SetMoveSpeed(0);
        const engine::Vec2 e = enemy->getPosition();
        BaseEffect* net = ShowEffect(kNet, {e.x + 280, e.y - 120}, static_cast<int>(768 - e.y), false);
        net->setScale(0.9f);
        // The net carries its enemy from here to NetDone, which finds its victim through GetUnit.
        net->SetUnit(enemy.get());
        m_nets.emplace_back(net);
    }
    for (const auto& net : m_nets) {
        BaseEffect* raw = net.get();
        After(raw, kNetSeconds, [this, raw] { NetDone(raw); });
    }
    CSound::GetInstance()->PlaySound(kSound);
}

void SKill_FeiTianShenWang::NetDone(BaseEffect* net) {
    const engine::RefPtr<SKill_FeiTianShenWang> self(this);
    // Erasing the net from m_nets may drop its last reference, yet ReleaseAll is still to be
    // called on it.
    const engine::RefPtr<BaseEffect> keep(net);
    // Whatever its blood, the held enemy dies (one already dead ignores the hit).
    if (const engine::RefPtr<CBaseCharacter> enemy = net->GetUnit()) enemy->beHurt(enemy->GetBlood());
    net->SetUnit(nullptr);
    std::erase_if(m_nets, [net](const engine::RefPtr<BaseEffect>& n) { return n.get() == net; });
    net->ReleaseAll();
    if (m_nets.empty()) destory();
}

void SKill_FeiTianShenWang::destory() {
    // Also reached from NetDone, by then with no nets left. The reference keeps the skill valid
    // until the base class has finished its own ending.
    const engine::RefPtr<SKill_FeiTianShenWang> self(this);
    for (const auto& net : m_nets) {
        net->SetUnit(nullptr);
        net->ReleaseAll();
    }
    m_nets.clear();
    m_caught.clear();
    BaseSkill::destory();
}
