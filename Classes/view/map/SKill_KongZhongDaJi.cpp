/*
 * Brings a plane in over the hero and spends one shared damage pool through the bombs it drops.
 * trigger starts the approach, LevelFlight starts the level run and the repeating bomb timer, and
 * each bomb then passes through DropBomb, Explode and Damage by way of action callbacks. m_bombs
 * and m_explosions hold the effects still in play, and their emptiness tells the skill when it may
 * end. The fight result can cut all of this short while the plane is flying.
 */
#include "view/map/SKill_KongZhongDaJi.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "view/map/BattleContext.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/ScreenShakeEvent.h"

#include "engine/CallFunc.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/RotateTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"

const char* const SKill_KongZhongDaJi::SHOW_FIGHT_RESULT = "ShowFightResultEvent";

namespace {

constexpr const char* kBombTimer = "bomb";

// One of the five lanes, from the battle's outcome stream.
float randomLane() {
    static constexpr float lanes[] = {GameConfig::ROLE_POS_Y_1, GameConfig::ROLE_POS_Y_2, GameConfig::ROLE_POS_Y_3,
                                      GameConfig::ROLE_POS_Y_4, GameConfig::ROLE_POS_Y_5};
    // The argument must equal the number of lanes, since the result indexes the array directly.
    return lanes[BattleContext::Get().Outcome().below(5)];
}

}  // namespace

// The observer's lambda captures this, so the registration must not outlive the object, whichever
// way it goes.
SKill_KongZhongDaJi::~SKill_KongZhongDaJi() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

void SKill_KongZhongDaJi::trigger(CBaseCharacter* caster) {
    BaseSkill::trigger(caster);
    if (!caster || !GetMap()) return;
    GetMap()->addChild(this);
    engine::NotificationCenter::getInstance().addObserver(this, [this](engine::Ref*) { destory(); }, SHOW_FIGHT_RESULT);
    setSKillId(kSkillId);
    m_iDamagePool = P(3);
    m_iBlastWidth = P(4);
    const engine::Vec2 at = caster->getPosition();
    // The plane starts 200 left of the hero and 80 above the field, tilted by 30. The spawn moves
    // and turns it together, so it is level when it arrives 350 above the spot where the hero
    // stood at the trigger.
    m_pPlane = ShowEffect("e005_fire", {at.x - 200, kFieldHeight + 80}, kTopZ, true);
    m_pPlane->setRotation(30);
    m_pPlane->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kApproachSeconds, {at.x, at.y + 350}),
                              engine::RotateTo::create(kApproachSeconds, 0)),
        engine::CallFunc::create([this] { LevelFlight(); }, this)));
    CSound::GetInstance()->PlaySound(kSound);
}

void SKill_KongZhongDaJi::LevelFlight() {
    if (!m_pPlane) return;
    const engine::Vec2 at = m_pPlane->getPosition();
    // The time is distance over speed, which keeps the pace the same from any start: from x 1000
    // it is 4220 / 569, about 7.4 s. The max turns a start beyond the end into a zero duration
    // instead of a negative one.
    m_pPlane->runAction(engine::Sequence::create(
        engine::MoveTo::create(std::max(0.f, kFlightEndX - at.x) / kLevelSpeed, {kFlightEndX, at.y}),
        engine::CallFunc::create([this] { FlightEnd(); }, this)));
    m_bDropping = true;
    schedule(kBombTimer, [this](float) { DropBomb(); }, kBombInterval);
}

void SKill_KongZhongDaJi::DropBomb() {
    if (!m_bDropping || !m_pPlane) return;
    const engine::Vec2 plane = m_pPlane->getPosition();
    // The bomb appears 200 left of and below the plane and falls straight down, because the move
    // keeps its x. The fall takes 0.4 s to whichever lane is drawn.
    BaseEffect* bomb = ShowEffect("e005_bullet", {plane.x - 200, plane.y - 200}, kTopZ, true);
    m_bombs.emplace_back(bomb);
    bomb->runAction(engine::Sequence::create(engine::MoveTo::create(kFallSeconds, {plane.x - 200, randomLane()}),
                                             engine::CallFunc::create([this, bomb] { Explode(bomb); }, this)));
}

void SKill_KongZhongDaJi::Explode(BaseEffect* bomb) {
    const engine::RefPtr<SKill_KongZhongDaJi> self(this);
    // Copied before the bomb is released, because both the explosion and the blast are placed from
    // it.
    const engine::Vec2 at = bomb->getPosition();
    std::erase_if(m_bombs, [bomb](const engine::RefPtr<BaseEffect>& b) { return b.get() == bomb; });
    bomb->ReleaseAll();
    BaseEffect* explosion = ShowEffect("e005_bomb", {at.x, at.y - 100}, kTopZ, false);
    m_explosions.emplace_back(explosion);
    ScreenShakeEvent* shake = ScreenShakeEvent::create();
    shake->eventName = ScreenShakeEvent::SCREEN_SHAKE;
    engine::NotificationCenter::getInstance().postNotification(ScreenShakeEvent::SCREEN_SHAKE, shake);
    Damage(at.x);
    After(explosion, kExplosionSeconds, [this, explosion] {
        std::erase_if(m_explosions, [explosion](const engine::RefPtr<BaseEffect>& e) { return e.get() == explosion; });
        explosion->ReleaseAll();
        // Bombs land about 0.3 s apart and an explosion lasts 0.64 s, so the next one has joined
        // the list before this one leaves it. The list therefore runs empty only after the bombing
        // has stopped.
        if (m_explosions.empty()) destory();
    });
}

void SKill_KongZhongDaJi::Damage(float bx) {
    if (m_iDamagePool <= 0) return;
    // Integer arithmetic throughout: a width of 301 gives a half of 150, and a bomb at 1000.7
    // covers 850 to 1150. Only x is passed in, so the lane has no part in choosing the targets.
    const int half = m_iBlastWidth / 2;
    const float from = static_cast<float>(static_cast<int>(bx - static_cast<float>(half)));
    const float to = static_cast<float>(static_cast<int>(bx + static_cast<float>(half)));
    // The pool carries from bomb to bomb: each enemy takes all that is left, and what its blood
    // absorbed is spent.
    for (const auto& enemy : EnemiesBetween(from, to)) {
        if (enemy->IsUntargetable()) continue;
        // Read before the hit, which may change it. With a pool of 500 and enemies of 200 and 400
        // blood, the first is hit for 500 and leaves 300, the second is hit for 300 and leaves
        // -100, and the bombing stops.
        const int blood = enemy->GetBlood();
        enemy->beHurt(m_iDamagePool);
        m_iDamagePool -= blood;
        if (m_iDamagePool <= 0) {
            // Bombs already falling still burst, but the check at the top of Damage makes them
            // harmless. The plane itself flies on.
            m_bDropping = false;
            unschedule(kBombTimer);
            return;
        }
    }
}

// Ends the bombing, not necessarily the skill: bombs still in the air or exploding carry on, and
// the last explosion calls destory.
void SKill_KongZhongDaJi::FlightEnd() {
    const engine::RefPtr<SKill_KongZhongDaJi> self(this);
    m_bDropping = false;
    unschedule(kBombTimer);
    RemoveEffectOf(m_pPlane);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // A flight too short to drop a bomb leaves nothing to end the skill.
    if (m_bombs.empty() && m_explosions.empty() && GetMap()) destory();
}

void SKill_KongZhongDaJi::destory() {
    // Leaving the parent may drop a reference that keeps the skill alive, and members are still
    // used after it.
    const engine::RefPtr<SKill_KongZhongDaJi> self(this);
    m_bDropping = false;
    unschedule(kBombTimer);
    RemoveEffectOf(m_pPlane);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    removeFromParent();
    for (auto* list : {&m_bombs, &m_explosions}) {
        for (const auto& effect : *list) effect->ReleaseAll();
        list->clear();
    }
    CSound::GetInstance()->StopSound();
    BaseSkill::destory();
}
