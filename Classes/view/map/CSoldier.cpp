/*
 * Runs the units that fight by themselves, on either side. Each update first settles the lane
 * height and a lost target, then looks for someone to attack, heal or buff, and only without such
 * a target considers walking on. Healers and buffers choose from their own side and hold back when
 * an opponent is close ahead. Attack, hurt and walk acts lead back to idle, from where the next
 * decision is made. Drawing adds the health bar and the debug marks.
 */
#include "view/map/CSoldier.h"

#include "app/GameConfig.h"
#include "krDataInfo/CKrCharacterInfo.h"
#include "model/GameModel.h"
#include "view/map/BattleContext.h"
#include "vo/ConfigData.h"

#include "engine/Draw.h"

#include <cstdlib>

namespace {

constexpr float kBarHalfWidth = 50;
constexpr float kBarHeight = 10;
constexpr int kWalkChanceMask = 31;  // the walk starts when the low five bits are at most 5
constexpr uint32_t kWalkChance = 5;

}  // namespace

CSoldier* CSoldier::create() { return engine::createAutoreleased<CSoldier>(); }

CSoldier::CSoldier() {
    m_eCharState = STATE_IDLE;
    m_iAttackRange = 0;
    m_iTotalBlood = 0;
    m_iBlood = 0;
}

void CSoldier::Update(float dt) {
    CBaseCharacter::Update(dt);
    if (m_eCharState == STATE_TRAPPED || m_bStopped) return;
    if (m_eSide == SIDE_SOLDIER && m_eKind == KIND_NORMAL) KeepLane();
    if (m_eCharState == STATE_ATTACK) LostAttackingTargetCheck();
    // The cooldown blocks walking as well as attacking, since the march is decided further down.
    if ((m_eCharState != STATE_IDLE && m_eCharState != STATE_MOVE) || m_bAttackCDing) return;
    if (CBaseCharacter* target = GetCanAttackTarget()) {
        const engine::RefPtr<CBaseCharacter> keep(target);
        // A walk in progress has to end here, or the unit would slide on while attacking.
        stopActoinExceptBlink();
        SetAttackTarget(target);
        PlayActById(ACT_ATTACK);
        return;
    }
    if (m_bGameOver || m_eKind != KIND_NORMAL) return;
    // This stands before the idle test because it must also halt a unit that is already walking.
    if (HoldBack()) return;
    if (m_eCharState != STATE_IDLE) return;
    // Six of the 32 values pass, 0 to 5, so an idle unit sets off in about 19% of the updates that
    // get here. The number is drawn only after the tests above; reordering them would change how
    // many draws the battle's generator makes.
    if ((BattleContext::Get().Outcome().nextU32() & kWalkChanceMask) > kWalkChance) return;
    March();
}

// Height depends on x alone. Between the two end marks the unit keeps its lane, and near them it
// slides one unit down or up per unit of x. With a lane 20 above Y5, it stands at Y5 + 5 when x is
// L + 5 and reaches the lane at L + 20. The right end is tested second and so wins where the
// slopes overlap.
void CSoldier::KeepLane() {
    const float x = getPositionX();
    const float lane = static_cast<float>(m_iDefaultY);
    constexpr float L = GameConfig::SOLDIER_DESTPOS_LEFT;
    constexpr float R = GameConfig::SOLDIER_DESTPOS_RIGHT;
    constexpr float Y5 = GameConfig::ROLE_POS_Y_5;
    constexpr float Y4 = GameConfig::ROLE_POS_Y_4;
    float y = lane;
    if (x < L) y = Y5;
    else if (x < L + (lane - Y5)) y = x - L + Y5;
    if (x >= R) y = Y4;
    else if (x > R - (lane - Y4)) y = R - x + Y4;
    setPositionY(y);
}

// Applies to healers and buffers only. A living opponent from 0 to kHoldBackDistance ahead, in the
// camp direction, is enough to stop them; those behind are ignored.
bool CSoldier::HoldBack() {
    if (m_iHitKind != HIT_HEAL && m_iHitKind != HIT_BUFF) return false;
    engine::Array* opponents = SideList(false);
    if (!opponents) return false;
    const bool right = m_eCampDir != FACE_LEFT;
    for (engine::Ref* member : *opponents) {
        auto* opponent = static_cast<CBaseCharacter*>(member);
        if (opponent->GetBlood() <= 0) continue;
        const int d = static_cast<int>(right ? opponent->getPositionX() - getPositionX()
                                             : getPositionX() - opponent->getPositionX());
        if (d < 0 || d > kHoldBackDistance) continue;
        // Sending the unit to where it already stands ends the walk.
        if (m_eCharState == STATE_MOVE) MoveToDest(getPositionX(), getPositionY());
        return true;
    }
    return false;
}

void CSoldier::March() {
    if (m_eSide == SIDE_ENEMY) {
        MoveToDest(GameConfig::SOLDIER_DESTPOS_LEFT, getPositionY());
    } else if (m_eSide == SIDE_SOLDIER) {
        const int mapEnd = GameModel::GetInstance()->GetMapEndX();
        const int end = mapEnd != 0 ? mapEnd : GameConfig::SOLDIER_DESTPOS_RIGHT;
        // The unit stops its own attack range short of the end: an end at 2000 and a range of 150
        // give 1850. A map end of zero means the fixed right mark is used.
        MoveToDest(static_cast<float>(end - m_iAttackRange), getPositionY());
    }
}

CBaseCharacter* CSoldier::GetCanAttackTarget() {
    const bool supports = m_iHitKind == HIT_HEAL || m_iHitKind == HIT_BUFF;
    // Supporting units search their own side's list, the others the opposing one.
    engine::Array* candidates = SideList(supports);
    if (!candidates || candidates->empty()) return nullptr;
    if (m_iHitKind == HIT_HEAL) return GetCanAddHpTarget();
    const float x = getPositionX();
    CBaseCharacter* kept = NearestAhead(candidates, x, m_eSide != SIDE_ENEMY, [this](const CBaseCharacter& candidate) {
        if (candidate.GetKind() > KIND_WALL) return false;
        // A buffer passes over a unit whose slot last held its buff type (even once it ended).
        return m_iHitKind != HIT_BUFF || (candidate.GetBuffAttack().m_iType != m_iBuffType &&
                                          candidate.GetBuffHP().m_iType != m_iBuffType);
    });
    // Range is tested only after the nearest candidate has been chosen. With a range of 100 and
    // the nearest at 120 there is no target, as anything else ahead is at least as far away.
    if (!kept || m_iAttackRange < std::abs(static_cast<int>(kept->getPositionX() - x))) return nullptr;
    return kept;
}

CBaseCharacter* CSoldier::GetCanAddHpTarget() {
    const bool wounded = m_iBlood < m_iTotalBlood;
    // Under half blood the healer comes first: at 40 of 100 it heals itself, at 70 it looks at the
    // others before itself. The cast matters, since integer division would give 0 for both, and
    // the first test keeps a total of zero out of the division.
    if (m_iTotalBlood > 0 && static_cast<double>(m_iBlood) / m_iTotalBlood < 0.5) return this;
    if (engine::Array* own = SideList(true)) {
        for (engine::Ref* member : *own) {
            auto* unit = static_cast<CBaseCharacter*>(member);
            // Comparing unit ids passes over every unit with the healer's id, not just the healer
            // itself.
            if (unit->GetUnitID() == m_iUnitID || unit->IsUntargetable()) continue;
            const int ahead = static_cast<int>(unit->getPositionX() - getPositionX());
            // The first wounded unit in list order is taken, neither the nearest nor the weakest.
            if (ahead >= 0 && ahead <= m_iAttackRange && unit->GetBlood() < unit->GetTotalBlood()) return unit;
        }
    }
    return wounded ? this : nullptr;
}

void CSoldier::LostAttackingTargetCheck() {
    if (m_pAttackTarget && m_pAttackTarget->GetBlood() <= 0) {
        PlayActById(ACT_IDLE);
        SetAttackTarget(nullptr);
    }
}

void CSoldier::beHurt(int amount) {
    if (m_iBlood == 0) return;
    // The death this hit may post can take the unit off the field; it stays alive for the call.
    const engine::RefPtr<CSoldier> self(this);
    CBaseCharacter::beHurt(amount);
    const bool hasHurtAct = m_pCharacterInfo && m_pCharacterInfo->GetActTextureId(ACT_HURT) > 0;
    // Units without a hurt texture just lose blood. An attack or a hurt act already showing is not
    // interrupted, but a walk is.
    if (hasHurtAct && amount > 0 && m_iBlood > 0 && m_eCharState != STATE_HURT && m_eCharState != STATE_ATTACK) {
        PlayActById(ACT_HURT);
    }
}

void CSoldier::onAnimationFinished() {
    // Dropping the target leaves the next update free to choose again instead of holding on to the
    // last one.
    SetAttackTarget(nullptr);
    PlayActById(ACT_IDLE);
}

void CSoldier::runToCallback() { PlayActById(ACT_IDLE); }

void CSoldier::destory() {
    CBaseCharacter::destory();
    SetAttackTarget(nullptr);
}

void CSoldier::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    CBaseCharacter::draw(renderer, nodeToWorld);
    engine::Draw draw(renderer, nodeToWorld);
    // The bar shows only for a living, wounded unit. These tests also guarantee a total above zero
    // for the division below.
    if (ConfigData::GetInstance()->getSystemState(SYSTEM_HEALTH_BAR) && m_iBlood > 0 && m_iBlood < m_iTotalBlood) {
        const float h = m_pCharacterInfo ? static_cast<float>(m_pCharacterInfo->m_iBarHeight) : 0;
        // At 30 of 120 blood the filled part is 25 wide and runs from -50 to -25, so the bar
        // empties towards the left.
        const float filled = 2 * kBarHalfWidth * static_cast<float>(m_iBlood) / static_cast<float>(m_iTotalBlood);
        draw.rect({-kBarHalfWidth - 1, h}, {kBarHalfWidth + 1, h - kBarHeight}, {1, 1, 1, 1}, 2);
        draw.solidRect({-kBarHalfWidth, h}, {-kBarHalfWidth + filled, h - kBarHeight}, {1, 0, 0, 1});
    }
    if (GameConfig::Debug) {
        draw.line({-40, 0}, {40, 0}, {1, 1, 1, 1});
        draw.line({0, -20}, {0, 20}, {1, 1, 1, 1});
        // The debug mark for the attack range is drawn to the left for enemies and to the right
        // for the others.
        const float end = static_cast<float>(m_eSide == SIDE_ENEMY ? -m_iAttackRange : m_iAttackRange);
        draw.line({end, -20}, {end, 80}, {1, 0, 1, 1});
    }
}
