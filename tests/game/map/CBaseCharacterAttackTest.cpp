// Attacks, hits and damage: the damage formula, deaths, healing, area reach, shots never fired
// backwards, and the hit carrier of direct attacks standing on its target.
#include "BattleFixture.h"

#include "view/map/BaseEffect.h"
#include "view/map/CBaseBullet.h"
#include "view/map/CLinearBullet.h"
#include "view/map/CharacterDeadEvent.h"

#include "krDataInfo/CKrFarAttackBulletInfo.h"

namespace battletest {
namespace {

// Each test places units, strikes with them and reads blood, buffs or positions afterwards. Some
// go through onAttackCallback(), the whole path from a target to a hit; others pass a carrier()
// straight to ProcessBulletHitResult() or FindRangeTarget(), to test the area rules without a
// flight. Damage ends in beHurt(), which posts the death event when the blood is gone. Bullet and
// event records have to be written before load().
class CBaseCharacterAttackTest : public BattleFixture {
protected:
    void SetUp() override {
        sharedEffects();
        standardArt(201);
        // All three ids have 1000 blood and 100 attack, so differences in the results come from
        // side and setup and not from the units' tables.
        standardUnit(2001, 201, 1000, 100);
        standardUnit(1001, 201, 1000, 100);
        standardUnit(9001, 201, 1000, 100);
    }
    // A carrier from `launcher` with its parameters, standing at x.
    CBaseBullet* carrier(CBaseCharacter* launcher, CBaseCharacter* target, float x) {
        CBaseBullet* bullet = CBaseBullet::create();
        bullet->SetLauncher(launcher);
        bullet->SetTarget(target);
        // The assignment goes through the base class and copies the attack parameters alone. They
        // are taken at this moment, so a test has to set up the launcher before it asks for a
        // carrier.
        static_cast<CAttackParams&>(*bullet) = *launcher;
        bullet->setPosition(x, 320);
        return bullet;
    }
    CBuffData buff(int type, int value, int ms = 5000) {
        CBuffData b;
        b.m_iKind = b.m_iType = type;
        b.m_iValue = value;
        b.m_iDuration = ms;
        return b;
    }
};

TEST_F(CBaseCharacterAttackTest, AttackPointAppliesTheBuffsAndAttackUpHidesAttackDown) {
    load();
    struct Case {
        int up, down, expected;
    };
    // With 20 up and 30 down the result is 120 and not 90: the raise hides the cut instead of
    // being added to it. A cut of 100 brings the attack to exactly 0.
    const Case cases[] = {{0, 0, 100}, {20, 0, 120}, {0, 30, 70}, {20, 30, 120}, {0, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("up " + std::to_string(c.up) + " down " + std::to_string(c.down));
        // A new unit for each case keeps the buffs of one from reaching the next.
        CBaseCharacter* unit = spawn(2001, 800);
        if (c.up) unit->doBuffAttack(buff(1, c.up));
        if (c.down) unit->doDebuffAttack(buff(4, c.down));
        EXPECT_EQ(unit->GetAttackPoint(), c.expected);
    }
}

TEST_F(CBaseCharacterAttackTest, TheHerosDirectStrikeHitsHarder) {
    load();
    struct Case {
        CBaseCharacter::CharSide side;
        int expectedBlood;
    };
    // The hero takes 130 from 1000 and the soldier 100 with the same attack of 100, so the
    // difference comes from the side.
    for (const Case c : {Case{CBaseCharacter::SIDE_HERO, 870}, Case{CBaseCharacter::SIDE_SOLDIER, 900}}) {
        CBaseCharacter* striker = spawn(c.side == CBaseCharacter::SIDE_HERO ? 9001 : 1001, 700, 320, c.side);
        CBaseCharacter* enemy = spawn(2001, 750);
        striker->SetAttackTarget(enemy);
        // Called directly, the callback strikes at once, without an attack act and its event
        // delay.
        striker->onAttackCallback(nullptr);
        EXPECT_EQ(enemy->GetBlood(), c.expectedBlood);
        EXPECT_TRUE(striker->IsAttackCDing());
    }
}

TEST_F(CBaseCharacterAttackTest, ExactBloodKillsWithOneDeathEventAndTheDeadIgnoreEverything) {
    load();
    // The counter has to listen before the first hit, since a post reaches those observing at that
    // moment.
    const engine::RefPtr<PostCounter> deaths = PostCounter::observe(CharacterDeadEvent::SOME_ONE_DEAD);
    CBaseCharacter* unit = spawn(2001, 800);
    // 999 of 1000 leaves the unit alive with 1, so the next hit tests the exact border: 0 blood is
    // already dead.
    unit->beHurt(999);
    EXPECT_EQ(unit->GetBlood(), 1);
    EXPECT_EQ(deaths->count(), 0);
    unit->beHurt(1);
    EXPECT_EQ(unit->GetBlood(), 0);
    ASSERT_EQ(deaths->count(), 1);
    auto* event = static_cast<CharacterDeadEvent*>(deaths->objects[0].get());
    EXPECT_EQ(event->m_pCharacter, unit);
    EXPECT_EQ(event->eventName, CharacterDeadEvent::SOME_ONE_DEAD);
    unit->beHurt(5);
    // A negative hit heals, but it must not bring a dead unit back.
    unit->beHurt(-50);
    unit->doBuff(buff(2, 10));
    EXPECT_EQ(unit->GetBlood(), 0);
    EXPECT_EQ(deaths->count(), 1);
    EXPECT_FALSE(unit->GetBuffHP().IsActive());
}

TEST_F(CBaseCharacterAttackTest, HealingStopsAtTheMaximumAndHugeHitsSaturate) {
    load();
    CBaseCharacter* unit = spawn(2001, 800);
    unit->SetBlood(980);
    unit->beHurt(-50);
    EXPECT_EQ(unit->GetBlood(), 1000);
    // 1000 + 2147483647 does not fit an int, so the sum has to be limited before it can wrap
    // around to a negative blood.
    unit->beHurt(-2147483647);
    EXPECT_EQ(unit->GetBlood(), 1000);
    unit->beHurt(2147483647);
    EXPECT_EQ(unit->GetBlood(), 0);
}

TEST_F(CBaseCharacterAttackTest, AHurtSparkShowsOnceAndItsTimerSurvivesTheUnitStopping) {
    load();
    CBaseCharacter* unit = spawn(2001, 800);
    unit->beHurt(10);
    unit->beHurt(10);
    int sparks = 0;
    // A spark counts here if it has children, that is, if it shows something; the counts further
    // down take any effect left on the unit.
    for (const auto& child : unit->getChildren()) sparks += child->getChildrenCount() > 0 && dynamic_cast<BaseEffect*>(child.get()) ? 1 : 0;
    EXPECT_EQ(sparks, 1) << "no second spark while one shows";
    // Both the unit's own actions and those of its timer node are stopped, so the spark's removal
    // must not hang on either.
    unit->stopAllActions();
    unit->GetTimerNode()->stopAllActions();
    app().advance(0.4);
    sparks = 0;
    for (const auto& child : unit->getChildren()) sparks += dynamic_cast<BaseEffect*>(child.get()) ? 1 : 0;
    EXPECT_EQ(sparks, 0) << "removed after 0.32 s whatever the unit's actions";
    unit->beHurt(10);
    sparks = 0;
    for (const auto& child : unit->getChildren()) sparks += dynamic_cast<BaseEffect*>(child.get()) ? 1 : 0;
    EXPECT_EQ(sparks, 1) << "the next hit shows a new one";
}

TEST_F(CBaseCharacterAttackTest, FrontAreaReachesFromTheLauncherTheWayItFacesAtHome) {
    load();
    CBaseCharacter* launcher = spawn(1001, 500, 320, CBaseCharacter::SIDE_SOLDIER);
    launcher->m_iAreaMode = CAttackParams::AREA_FRONT;
    struct Case {
        float x;
        bool caught;
    };
    // A soldier at 500 faces right, so the reach of 100 covers 500 to 600 with both ends included.
    // At 601 it is too far, and 499 is already behind the launcher.
    const Case cases[] = {{500, true}, {600, true}, {601, false}, {450, false}, {499, false}};
    std::vector<CBaseCharacter*> enemies;
    for (const Case& c : cases) enemies.push_back(spawn(2001, c.x));
    const engine::RefPtr<engine::Array> result(engine::Array::create());
    // The carrier stands far away at 2000 on purpose: a front area measured from it would catch
    // nobody.
    launcher->FindRangeTarget(carrier(launcher, nullptr, 2000), CBaseEntity::m_pEnemies.get(), result.get(), true, 100);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(result->contains(enemies[i]), cases[i].caught) << "enemy at " << cases[i].x;
    }
}

TEST_F(CBaseCharacterAttackTest, AreasSkipDefencesAndTheUntargetableButCatchTheTrapped) {
    load();
    CBaseCharacter* launcher = spawn(1001, 500, 320, CBaseCharacter::SIDE_SOLDIER);
    struct Case {
        CBaseCharacter::CharKind kind;
        bool untargetable;
        bool trapped;
        bool caught;
    };
    const Case cases[] = {
        {CBaseCharacter::KIND_NORMAL, false, false, true},  {CBaseCharacter::KIND_WALL, false, false, true},
        {CBaseCharacter::KIND_SENTRY, false, false, false}, {CBaseCharacter::KIND_FAR_SHOT, false, false, false},
        {CBaseCharacter::KIND_TRAP, false, false, false},   {CBaseCharacter::KIND_SUPPORT, false, false, false},
        {CBaseCharacter::KIND_NORMAL, true, false, false},  {CBaseCharacter::KIND_NORMAL, false, true, true},
    };
    std::vector<CBaseCharacter*> units;
    for (const Case& c : cases) {
        // All units stand on the centre of the area, so distance shuts nobody out and the kind and
        // the flags alone decide.
        CBaseCharacter* u = spawn(2001, 550);
        u->SetKind(c.kind);
        u->SetUntargetable(c.untargetable);
        if (c.trapped) u->SetCharState(CBaseCharacter::STATE_TRAPPED);
        units.push_back(u);
    }
    const engine::RefPtr<engine::Array> result(engine::Array::create());
    // With `false` the area lies around the carrier at 550 and not in front of the launcher.
    launcher->FindRangeTarget(carrier(launcher, nullptr, 550), CBaseEntity::m_pEnemies.get(), result.get(), false, 10);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(result->contains(units[i]), cases[i].caught) << i;
    EXPECT_FALSE(result->contains(launcher));
}

TEST_F(CBaseCharacterAttackTest, AreaHitsChooseTheSideByHitKind) {
    load();
    CBaseCharacter* healer = spawn(1001, 500, 320, CBaseCharacter::SIDE_SOLDIER);
    CBaseCharacter* ally = spawn(1001, 550, 320, CBaseCharacter::SIDE_SOLDIER);
    CBaseCharacter* enemy = spawn(2001, 560);
    // Both units start at half blood, so a heal that reached the wrong side would show and not be
    // lost at the maximum.
    ally->SetBlood(500);
    enemy->SetBlood(500);
    healer->m_iHitKind = CAttackParams::HIT_HEAL;
    healer->m_iAreaMode = CAttackParams::AREA_AROUND;
    healer->m_iAreaRange = 200;
    healer->m_iBuffValue = 50;
    // The centre is 550 and the reach 200, so ally and enemy both stand inside and the kind of hit
    // must choose between them.
    healer->ProcessBulletHitResult(carrier(healer, ally, 550));
    EXPECT_EQ(ally->GetBlood(), 550);
    EXPECT_EQ(enemy->GetBlood(), 500) << "a heal never reaches the enemy";

    healer->m_iHitKind = CAttackParams::HIT_DAMAGE;
    healer->m_iDamage = 30;
    // Each hit gets a new carrier, because the one before still holds the parameters copied before
    // the change.
    healer->ProcessBulletHitResult(carrier(healer, enemy, 560));
    EXPECT_EQ(enemy->GetBlood(), 470);
    EXPECT_EQ(ally->GetBlood(), 550);

    healer->m_iHitKind = CAttackParams::HIT_DEBUFF;
    healer->m_iBuffType = CBuffData::TYPE_ATTACK_DOWN;
    healer->m_iBuffValue = 30;
    healer->m_iBuffTime = 1000;
    healer->ProcessBulletHitResult(carrier(healer, enemy, 560));
    // 30 percent off an attack of 100 leaves 70.
    EXPECT_EQ(enemy->GetAttackPoint(), 70);
    EXPECT_EQ(ally->GetAttackPoint(), 100);
}

TEST_F(CBaseCharacterAttackTest, ANegativeAreaValueReachesItsSizeInFront) {
    // The sign picks the mode and the size the reach: -100 means 100 pixels in front, from 500 to
    // 600. The enemy at 590 is hit and the one at 620 is not.
    bullet({{"shooter", 1002}, {"kind", 2}, {"area", -100}});
    standardUnit(1002, 201, 1000, 100);
    load();
    CBaseCharacter* launcher = spawn(1002, 500, 320, CBaseCharacter::SIDE_SOLDIER);
    EXPECT_EQ(launcher->m_iAreaMode, CAttackParams::AREA_FRONT);
    CBaseCharacter* near = spawn(2001, 590);
    CBaseCharacter* far = spawn(2001, 620);
    launcher->SetAttackTarget(near);
    launcher->onAttackCallback(nullptr);
    EXPECT_EQ(near->GetBlood(), 900);
    EXPECT_EQ(far->GetBlood(), 1000);
}

TEST_F(CBaseCharacterAttackTest, ADirectAreaHitIsCentredOnItsTarget) {
    bullet({{"shooter", 1002}, {"kind", 2}, {"area", 50}});
    standardUnit(1002, 201, 1000, 100);
    load();
    // The launcher stands at 900, so an area of 50 around it would end at 950 and hit nobody.
    // Around the target at 1000 it covers 950 to 1050, which takes in 1040 but not 1060.
    CBaseCharacter* launcher = spawn(1002, 900, 320, CBaseCharacter::SIDE_SOLDIER);
    CBaseCharacter* target = spawn(2001, 1000);
    CBaseCharacter* beside = spawn(2001, 1040);
    CBaseCharacter* away = spawn(2001, 1060);
    launcher->SetAttackTarget(target);
    launcher->onAttackCallback(nullptr);
    EXPECT_EQ(target->GetBlood(), 900);
    EXPECT_EQ(beside->GetBlood(), 900);
    EXPECT_EQ(away->GetBlood(), 1000);
}

TEST_F(CBaseCharacterAttackTest, ShotsAreNeverFiredBackwards) {
    bullet({{"shooter", 1002}, {"kind", 0}, {"speed", 2000}, {"originX", 50}});
    standardUnit(1002, 201, 1000, 100);
    load();
    struct Case {
        float targetX;
        bool shot;
        float aimFloor;  // the flight ends no further left than this
    };
    // Shooter at 500 facing right; the shot starts at 550 and aims 25 beyond its target.
    const Case cases[] = {{700, true, 700 + 25 - 87}, {520, false, 0}, {530, true, 555 - 87}};
    // For a target at 520 the aim is 545, behind the start at 550, so the shot is dropped. At 530
    // the aim is 555, just ahead of the start, and the shot is fired.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetX);
        CBaseCharacter* shooter = spawn(1002, 500, 320, CBaseCharacter::SIDE_SOLDIER);
        CBaseCharacter* target = spawn(2001, c.targetX);
        // Shots from earlier cases may still be in the list, so the difference is counted and not
        // the total.
        const std::size_t before = CBaseEntity::m_pBullets->count();
        shooter->SetAttackTarget(target);
        shooter->onAttackCallback(nullptr);
        EXPECT_EQ(CBaseEntity::m_pBullets->count() - before, c.shot ? 1u : 0u);
        EXPECT_EQ(shooter->IsAttackCDing(), c.shot) << "an abandoned shot starts no cooldown";
        if (c.shot) {
            // The counted pointer keeps the bullet alive should it leave the list while the frames
            // run; its position is read after that.
            const engine::RefPtr<CLinearBullet> bullet(static_cast<CLinearBullet*>(CBaseEntity::m_pBullets->last()));
            app().advance(0.2);
            EXPECT_NEAR(bullet->getPositionX(), c.aimFloor, 1);
        }
        // The target is killed so that it does not stand in the way of the next case.
        target->beHurt(100000);
    }
}

TEST_F(CBaseCharacterAttackTest, EffectEventsTurnBothOffsetsWithTheUnit) {
    texture(20121, "p201_fx", 3, "role/p201_");
    event(20140, {{"type", 4}, {"p1", 20121}, {"p2", 30}, {"p3", 10}, {"p4", 1}});
    load();
    for (CBaseCharacter::CharSide side : {CBaseCharacter::SIDE_SOLDIER, CBaseCharacter::SIDE_ENEMY}) {
        CBaseCharacter* unit = spawn(side == CBaseCharacter::SIDE_ENEMY ? 2001 : 1001, 800, 320, side);
        const std::size_t before = CBaseEntity::m_pEffects->count();
        // The handler is given the event's id wrapped in an Integer, and the offsets come from
        // that record: p2 is x and p3 is y.
        unit->onPlayEffect(engine::Integer::create(20140));
        ASSERT_EQ(CBaseEntity::m_pEffects->count(), before + 1);
        auto* effect = static_cast<BaseEffect*>(CBaseEntity::m_pEffects->last());
        // The soldier's effect lands at 830, 330 and the enemy's at 770, 310: both offsets change
        // sign, not x alone.
        const float d = side == CBaseCharacter::SIDE_ENEMY ? -1 : 1;
        EXPECT_EQ(effect->getPosition(), engine::Vec2(800 + 30 * d, 320 + 10 * d));
        EXPECT_EQ(effect->getParent(), map());
    }
    app().advance(0.5);
    EXPECT_EQ(CBaseEntity::m_pEffects->count(), 0u) << "both removed themselves";
}

TEST_F(CBaseCharacterAttackTest, AnAreaHitThatKillsSeveralUnitsSurvivesTheirRemovalDuringTheLoop) {
    load();
    // As the battlefield does: a death takes the unit off its list and the field at once.
    engine::RefPtr<engine::Ref> handler = engine::RefPtr<engine::Ref>::adopt(new engine::Ref());
    int removed = 0;
    engine::NotificationCenter::getInstance().addObserver(
        handler.get(),
        [&removed](engine::Ref* object) {
            CBaseCharacter* dead = static_cast<CharacterDeadEvent*>(object)->m_pCharacter;
            // This changes the enemy list while the area hit is still working through its targets,
            // so the hit must not walk the live list.
            CBaseEntity::removeEnemyFromList(dead);
            dead->removeFromParent();
            ++removed;
        },
        CharacterDeadEvent::SOME_ONE_DEAD);
    CBaseCharacter* launcher = spawn(1001, 500, 320, CBaseCharacter::SIDE_SOLDIER);
    for (float x : {520.f, 540.f, 560.f, 580.f}) spawn(2001, x)->SetBlood(50);
    // The survivor is spawned after the four that die. If their removal shifted the loop, it would
    // be the one skipped, and its blood would stay at 1000 instead of 940.
    CBaseCharacter* survivor = spawn(2001, 590);
    launcher->m_iAreaMode = CAttackParams::AREA_AROUND;
    launcher->m_iAreaRange = 100;
    launcher->m_iDamage = 60;
    // The area around 550 with a reach of 100 covers all five units, and 60 damage is more than
    // the 50 blood of the first four.
    launcher->ProcessBulletHitResult(carrier(launcher, nullptr, 550));
    app().step(2);
    EXPECT_EQ(removed, 4);
    EXPECT_EQ(CBaseEntity::m_pEnemies->count(), 1u);
    EXPECT_EQ(survivor->GetBlood(), 940);
    // The callback refers to the local counter, so it has to be gone before the test ends.
    engine::NotificationCenter::getInstance().removeAllObservers(handler.get());
}

TEST_F(CBaseCharacterAttackTest, AKickJumpsBackAndMarchesOn) {
    load();
    CBaseCharacter* enemy = spawn(2001, 800);
    enemy->SetMoveSpeed(100);
    enemy->beKicked();
    app().advance(0.45);
    // The kick carries the enemy 150 pixels back from 800. By 0.45 s it has landed and walks
    // again, and the tolerance covers its first steps.
    EXPECT_NEAR(enemy->getPositionX(), 950, 2);
    EXPECT_EQ(enemy->GetCharState(), CBaseCharacter::STATE_MOVE);
    // It goes on towards x = 400, to the left, as no attack target was given.
    EXPECT_FLOAT_EQ(enemy->GetTargetPos().x, 400);
}

}  // namespace
}  // namespace battletest
