/*
 * Runs one fixed post per battle step, with the behaviour picked by m_eKind. LoadSetting runs the
 * soldier loading and then sets the trap's uses or the support post's interval or buff. Update
 * hands each step to the routine of the kind, and the three routines written here share
 * ReadyToStrike as their gate. Each of them picks a target, stores it with SetAttackTarget and
 * then starts the attack act, so the target is in place before the act runs. Random choices come
 * from the battle's Outcome generator.
 */
#include "view/map/mapItem/MapItemDefense.h"

#include "app/GameConfig.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "view/map/BattleContext.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeOut.h"
#include "engine/Sequence.h"

#include <cstdlib>

namespace {

// Three of the 2047 remainders pass, which is about 0.15 % for each step in which the trap is
// ready.
constexpr uint32_t kLoneChance = 2047;  // a lone enemy is flung when the draw falls in 500..502
constexpr uint32_t kLoneFrom = 500;
constexpr uint32_t kLoneTo = 502;
constexpr uint32_t kMostFlungPerUse = 3;

// Support value of a post without a skill, by level.
int supportValue(int level) {
    if (level <= 1) return 50;
    if (level == 2) return 80;
    if (level == 3) return 100;
    if (level == 4) return 150;
    return 200;
}

}  // namespace

MapItemDefense* MapItemDefense::create() { return engine::createAutoreleased<MapItemDefense>(); }

void MapItemDefense::LoadSetting(int unitId, int level) {
    CSoldier::LoadSetting(unitId, level);
    const int skillId = m_pUpCharacter ? m_pUpCharacter->GetValue(CKrUpCharacter::SKILL_ID) : 0;
    // A trap without a skill gets one use per level, so level 4 gives 4. With a skill it keeps the
    // single use it starts with. A missing character row counts as skill 0.
    if (m_eKind == KIND_TRAP && skillId == 0) m_iTrapUses = level;
    if (m_eKind == KIND_SUPPORT) {
        if (skillId != 0) {
            // Without a skill row for this level the interval stays as the base loading left it.
            if (const CKrUpSkill* row = CAllInfoData::instance()->GetUpSkill(skillId, level)) m_iAttackInterval = row->GetParam(1);
        } else {
            m_iBuffValue = supportValue(level);
        }
    }
}

// A wall does not even get the base step. The sentry takes the whole soldier step, while the other
// three skip it and run the CBaseCharacter step before their own.
void MapItemDefense::Update(float dt) {
    switch (m_eKind) {
    case KIND_WALL: break;
    case KIND_SENTRY: CSoldier::Update(dt); break;
    case KIND_FAR_SHOT:
        CBaseCharacter::Update(dt);
        FarShotStep();
        break;
    case KIND_TRAP:
        CBaseCharacter::Update(dt);
        TrapStep();
        break;
    case KIND_SUPPORT:
        CBaseCharacter::Update(dt);
        SupportStep();
        break;
    default: break;
    }
}

// The target is dropped as soon as the post is idle, even while it cools down or after the battle
// is decided. A post in the middle of an act keeps its target.
bool MapItemDefense::ReadyToStrike() {
    if (m_eCharState != STATE_IDLE) return false;
    SetAttackTarget(nullptr);
    return !m_bAttackCDing && !m_bGameOver;
}

void MapItemDefense::TrapStep() {
    if (!ReadyToStrike() || m_iTrapUses <= 0 || !m_pEnemies) return;
    // Counted references gathered up front let the flinging below run without walking m_pEnemies
    // and keep each candidate alive even if it leaves that list.
    std::vector<engine::RefPtr<CBaseCharacter>> candidates;
    for (engine::Ref* member : *m_pEnemies) {
        auto* enemy = static_cast<CBaseCharacter*>(member);
        if (!enemy->CanBeTrapped() || enemy->IsUntargetable() || GameConfig::isBoss(enemy->GetUnitID()) ||
            enemy->IsTrapped() || enemy->GetBlood() <= 0) {
            continue;
        }
        // The distance is cut to whole units, counts on both sides and must be below the range:
        // with a range of 100, 99.9 becomes 99 and passes, while 100 does not.
        if (std::abs(static_cast<int>(enemy->getPositionX() - getPositionX())) < m_iAttackRange) candidates.emplace_back(enemy);
    }
    if (candidates.empty()) return;
    engine::Random& random = BattleContext::Get().Outcome();
    // The draws come in a fixed order: the lone-enemy draw if there is one candidate, then the
    // number of flings, then one pick per fling. An extra draw would shift the numbers later users
    // of this generator get.
    if (candidates.size() == 1) {
        const uint32_t r = random.nextU32() % kLoneChance;
        if (r < kLoneFrom || r > kLoneTo) return;
    }
    // Gives 1 to 3 flings: a draw of 5 leaves 2 and so means 3. With only two candidates the loop
    // ends after the second.
    const uint32_t flings = random.nextU32() % kMostFlungPerUse + 1;
    for (uint32_t i = 0; i < flings && !candidates.empty(); ++i) {
        const std::size_t pick = random.nextU32() % candidates.size();
        // This is a copy of the reference, so the victim outlives the erase at the end of the
        // pass. Erasing also keeps one enemy from being flung twice in one use.
        const engine::RefPtr<CBaseCharacter> victim = candidates[pick];
        SetAttackTarget(victim.get());
        PlayActById(ACT_ATTACK);
        onTrap(nullptr);
        candidates.erase(candidates.begin() + static_cast<long>(pick));
    }
    // One step costs one use, however many enemies it flung. At 0 the check at the top ends later
    // steps early, so this fade is started once.
    if (--m_iTrapUses > 0) return;
    engine::Sprite* picture = GetSprite();
    runAction(engine::Sequence::create(engine::DelayTime::create(kSpentWait),
                                       engine::CallFunc::create(
                                           [picture] {
                                               picture->runAction(engine::FadeOut::create(kFadeSeconds))->setTag(kFadeTag);
                                           },
                                           picture)))
        ->setTag(kSpentTag);
}

void MapItemDefense::FarShotStep() {
    if (!ReadyToStrike() || !m_pEnemies) return;
    const int reach = m_pUpCharacter ? m_pUpCharacter->GetValue(CKrUpCharacter::ATTACK_RANGE) : 0;
    // Both ends are cut to whole units and belong to the window: at x 1000.5 with a reach of 800
    // it runs from 1300 to 1800. A reach below 300, or a missing row, leaves it empty.
    const int from = static_cast<int>(getPositionX() + kFarShotMinimum);
    const int to = static_cast<int>(getPositionX() + static_cast<float>(reach));
    for (engine::Ref* member : *m_pEnemies) {
        auto* enemy = static_cast<CBaseCharacter*>(member);
        const float x = enemy->getPositionX();
        // Like every other shooter, the far-shot leaves the untargetable alone.
        if (x < static_cast<float>(from) || x > static_cast<float>(to) || enemy->IsTrapped() || enemy->IsUntargetable()) continue;
        // The first match in list order is taken, not the nearest. It is held through the attack,
        // and the return follows at once, so the list is not walked on after the act.
        const engine::RefPtr<CBaseCharacter> keep(enemy);
        SetAttackTarget(enemy);
        PlayActById(ACT_ATTACK);
        return;
    }
}

void MapItemDefense::SupportStep() {
    if (!ReadyToStrike() || !m_pMilitary) return;
    std::vector<CBaseCharacter*> candidates;
    for (engine::Ref* member : *m_pMilitary) {
        auto* unit = static_cast<CBaseCharacter*>(member);
        if (unit->GetKind() == KIND_NORMAL && unit->GetBuffAttack().m_iValue == 0) candidates.push_back(unit);
    }
    // This return also protects the remainder below from a division by zero.
    if (candidates.empty()) return;
    const engine::RefPtr<CBaseCharacter> chosen(candidates[BattleContext::Get().Outcome().nextU32() % candidates.size()]);
    SetAttackTarget(chosen.get());
    PlayActById(ACT_ATTACK);
}
