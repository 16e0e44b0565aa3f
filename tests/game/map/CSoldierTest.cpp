// Soldiers and enemies: lane ramps, target choice with ties and inclusive range, healers and
// buffers, holding back, the walk start, the hurt reaction, the health bar and the blink.
#include "BattleFixture.h"

#include "view/map/BattleContext.h"
#include "view/map/CSoldier.h"
#include "view/map/Enemy.h"
#include "vo/ConfigData.h"

namespace battletest {
namespace {

using S = CBaseCharacter;

// Places soldiers and enemies on a battlefield, sets the few values a case depends on, and checks
// which target, state, position or drawing follows. SetUp writes the art and unit rows and then
// calls load(), so the rows must all be in place before any unit is spawned. The soldier and enemy
// helpers spawn on row 320 and give every unit a range of 120, which a test narrows or widens when
// distance matters. Units stay in lists shared by the target searches, so a loop whose next case
// could see earlier units removes them first.
class CSoldierTest : public BattleFixture {
protected:
    void SetUp() override {
        sharedEffects();
        standardArt(201);
        standardArt(202);
        character(203, {{1, {20101, 0}}, {3, {20103, 0}}}, 100, 1);  // a building without a hurt act
        standardUnit(1001, 201, 1000, 100, 1000, 100, 120);
        // Carries the same figures as 1001 under another id and character, which gives the healer
        // test an ally of a different kind.
        standardUnit(1002, 202, 1000, 100, 1000, 100, 120);
        standardUnit(2001, 201, 1000, 100, 1000, 100, 120);
        standardUnit(2003, 203, 1000, 100, 1000, 100, 120);
        load();
    }
    CSoldier* soldier(float x, float y = 320, int id = 1001) {
        CSoldier* s = spawnAs<CSoldier>(id, x, y, S::SIDE_SOLDIER);
        s->SetAttackRange(120);
        return s;
    }
    Enemy* enemy(float x, float y = 320, int id = 2001) {
        Enemy* e = spawnAs<Enemy>(id, x, y, S::SIDE_ENEMY);
        e->SetAttackRange(120);
        return e;
    }
};

TEST_F(CSoldierTest, OwnSoldiersRampOntoTheirLaneAndDownNearTheFarEnd) {
    struct Case {
        float x;
        int lane;
        float y;
    };
    // With lane 320 a soldier stays at 200 up to x 400, then climbs one point per step: 450 gives
    // 250, 519 gives 319, and 520 reaches the lane. With lane 360 the descent starts after 4525:
    // 4600 is 75 past it, so 360 - 75 = 285, and from 4645 on the drop is held at 120, giving 240.
    const Case cases[] = {{300, 320, 200}, {400, 320, 200}, {450, 320, 250}, {519, 320, 319}, {520, 320, 320},
                          {4600, 360, 285}, {4525, 360, 360}, {4645, 360, 240}, {4700, 360, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " on lane " + std::to_string(c.lane));
        CSoldier* s = soldier(c.x, static_cast<float>(c.lane));
        s->ForceStopped();
        s->ResetStoppedFlag();
        s->onAttackCD();
        s->SetAttackRange(0);
        // No time passes in this update, so the y read back comes from the lane rule at this x and
        // not from walking.
        s->Update(0);
        EXPECT_FLOAT_EQ(s->getPositionY(), c.y);
        CBaseEntity::RemoveMilitary(s);
    }
    // A soldier at the same x of 300 would be set to 200.
    Enemy* e = enemy(300, 320);
    e->Update(0);
    EXPECT_FLOAT_EQ(e->getPositionY(), 320) << "enemies keep no lane";
}

TEST_F(CSoldierTest, TargetsAreTheNearestAheadTiesGoToListOrderAndTheRangeIsInclusive) {
    CSoldier* s = soldier(1000);
    Enemy* first = enemy(1100);
    Enemy* second = enemy(1100);
    // At a distance of 110 this enemy is within the range of 120, so it loses on distance alone.
    // The one at 990 is only 10 away and loses because it is behind.
    enemy(1110);
    enemy(990);  // behind
    EXPECT_EQ(s->GetCanAttackTarget(), first);
    EXPECT_NE(s->GetCanAttackTarget(), second);
    struct Case {
        int range;
        bool found;
    };
    // The nearest enemy is 100 away, so 100 finds it and 99 finds nothing.
    for (const Case c : {Case{100, true}, Case{99, false}}) {
        s->SetAttackRange(c.range);
        EXPECT_EQ(s->GetCanAttackTarget() != nullptr, c.found) << c.range;
    }
    // The soldier 50 to the left is found; the first one, at 1000, is 1000 away and out of reach.
    Enemy* e = enemy(2000);
    CSoldier* near = soldier(1950);
    EXPECT_EQ(e->GetCanAttackTarget(), near) << "enemies look left";
}

TEST_F(CSoldierTest, EnemiesTargetTheWallButNeverTowersTrapsOrPosts) {
    Enemy* e = enemy(1000);
    struct Case {
        S::CharKind kind;
        bool target;
    };
    const Case cases[] = {{S::KIND_WALL, true}, {S::KIND_SENTRY, false}, {S::KIND_FAR_SHOT, false},
                          {S::KIND_TRAP, false}, {S::KIND_SUPPORT, false}, {S::KIND_NORMAL, true}};
    for (const Case& c : cases) {
        CSoldier* d = soldier(950);
        d->SetKind(c.kind);
        EXPECT_EQ(e->GetCanAttackTarget() == d, c.target) << c.kind;
        // A permitted target left on the field would be a second candidate at the same spot for
        // the following kinds.
        CBaseEntity::RemoveMilitary(d);
    }
    // Both units stand ahead of the enemy and within 120, at 40 and 30, so only their untargetable
    // flag and trapped state can rule them out.
    CSoldier* hidden = soldier(960);
    hidden->SetUntargetable(true);
    CSoldier* trapped = soldier(970);
    trapped->SetCharState(S::STATE_TRAPPED);
    EXPECT_EQ(e->GetCanAttackTarget(), nullptr);
}

// Three rules apply in turn: the healer itself below half blood, then a wounded ally of another
// kind within range, then the healer itself if it has lost any blood. Full blood is 1000, so 900
// already counts as wounded.
TEST_F(CSoldierTest, AHealerHealsItselfBelowHalfThenTheFirstWoundedAllyOfAnotherKind) {
    CSoldier* healer = soldier(1000);
    healer->m_iHitKind = CAttackParams::HIT_HEAL;
    CSoldier* sameKind = soldier(1020);
    sameKind->SetBlood(100);
    EXPECT_EQ(healer->GetCanAttackTarget(), nullptr) << "at full blood with only its own kind wounded";
    CSoldier* other = soldier(1050, 320, 1002);
    other->SetBlood(900);
    soldier(1200, 320, 1002)->SetBlood(10);  // out of reach
    EXPECT_EQ(healer->GetCanAttackTarget(), other);
    healer->SetBlood(400);
    EXPECT_EQ(healer->GetCanAttackTarget(), healer) << "40 % comes first";
    // At 60 % the healer no longer goes first, so the allies are searched and give nobody: one is
    // full, one is 200 away, and the one at 10 % is of its own kind.
    healer->SetBlood(600);
    other->SetBlood(1000);
    EXPECT_EQ(healer->GetCanAttackTarget(), healer) << "wounded, nobody else to heal";
}

TEST_F(CSoldierTest, ABufferPassesOverAUnitThatCarriedItsBuffType) {
    CSoldier* buffer = soldier(1000);
    buffer->m_iHitKind = CAttackParams::HIT_BUFF;
    buffer->m_iBuffType = CBuffData::TYPE_ATTACK_UP;
    buffer->SetAttackRange(200);
    CSoldier* buffed = soldier(1010);
    CSoldier* next = soldier(1050);
    CBuffData up;
    up.m_iKind = up.m_iType = CBuffData::TYPE_ATTACK_UP;
    up.m_iValue = 10;
    up.m_iDuration = 100000;
    // The unit 10 ahead carries the attack buff, so the search has to pass the nearer ally to
    // reach the one at 50.
    buffer->doBuffAttack(up);
    buffed->doBuffAttack(up);
    EXPECT_EQ(buffer->GetCanAttackTarget(), next);
}

TEST_F(CSoldierTest, AWalkingHealerStopsWhenAnOpponentIsWithin100Ahead) {
    CSoldier* healer = soldier(1000);
    healer->m_iHitKind = CAttackParams::HIT_HEAL;
    // A range of 0 shows that the stopping distance of 100 does not depend on the healer's own
    // reach.
    healer->SetAttackRange(0);
    healer->MoveToDest(3000, 320);
    enemy(1101);
    healer->Update(0);
    EXPECT_EQ(healer->GetCharState(), S::STATE_MOVE) << "101 ahead";
    enemy(1100);
    healer->Update(0);
    EXPECT_EQ(healer->GetCharState(), S::STATE_IDLE);
    // State and movement are separate: an idle unit whose walk action still ran would keep sliding
    // towards 3000.
    EXPECT_EQ(healer->getActionByTag(S::kTagWalk), nullptr);
}

TEST_F(CSoldierTest, IdleUnitsSetOffOnSixChancesInThirtyTwoAndMarchToTheirEnd) {
    struct Case {
        uint32_t draw;
        bool walks;
    };
    // The draw is reduced modulo 32 and values below 6 start the walk: 35 becomes 3 and walks,
    // while 6 and 31 do not.
    for (const Case c : {Case{5, true}, Case{6, false}, Case{32 + 3, true}, Case{31, false}}) {
        SCOPED_TRACE(c.draw);
        Enemy* e = enemy(3000);
        CSoldier* s = soldier(600);
        // One draw for each unit, both equal, so the outcome does not depend on which unit draws
        // first.
        BattleContext::Get().Outcome().script({c.draw, c.draw});
        e->Update(0);
        s->Update(0);
        EXPECT_EQ(e->GetCharState() == S::STATE_MOVE, c.walks);
        EXPECT_EQ(s->GetCharState() == S::STATE_MOVE, c.walks);
        if (c.walks) {
            EXPECT_FLOAT_EQ(e->GetTargetPos().x, 400);
            EXPECT_FLOAT_EQ(s->GetTargetPos().x, 4645 - 120);
        }
        CBaseEntity::RemoveEnemy(e);
        CBaseEntity::RemoveMilitary(s);
    }
}

// The enemy is 100 ahead, inside the range of 120, so the first update attacks instead of walking.
// The end of the act clears both state and target, so an idle unit holds no pointer to an old
// opponent.
TEST_F(CSoldierTest, AUnitInRangeAttacksAndReturnsToIdleWhenTheActEnds) {
    CSoldier* s = soldier(1000);
    Enemy* e = enemy(1100);
    s->Update(0);
    EXPECT_EQ(s->GetCharState(), S::STATE_ATTACK);
    EXPECT_EQ(s->GetAttackTarget(), e);
    app().advance(0.9);
    EXPECT_EQ(s->GetCharState(), S::STATE_IDLE);
    EXPECT_EQ(s->GetAttackTarget(), nullptr);
}

TEST_F(CSoldierTest, AnAttackWhoseAnimationIsMissingEndsAtOnce) {
    Enemy* building = enemy(1100, 320, 2003);
    // Act 4 has no texture for 203: playing it finds no animation.
    building->SetAttackTarget(soldier(1000));
    building->PlayActById(S::ACT_HURT);
    // The state is entered even though nothing can play. With no animation there is no end to wait
    // for, so the return to idle has to come by another way within two frames.
    EXPECT_EQ(building->GetCharState(), S::STATE_HURT);
    app().step(2);
    EXPECT_EQ(building->GetCharState(), S::STATE_IDLE) << "the unit is never left waiting";
}

TEST_F(CSoldierTest, TheHurtActPlaysOnlyForAUnitThatHasOneAndIsFreeToShowIt) {
    struct Case {
        int id;
        S::CharState before;
        int damage;
        bool hurt;
    };
    // Each false row has its own obstacle: an attack in progress, a hit of 0, a hit of 1000 that
    // takes all the blood, and unit 2003, whose character has no hurt act.
    const Case cases[] = {{2001, S::STATE_IDLE, 10, true},   {2001, S::STATE_MOVE, 10, true},
                          {2001, S::STATE_ATTACK, 10, false}, {2001, S::STATE_IDLE, 0, false},
                          {2001, S::STATE_IDLE, 1000, false}, {2003, S::STATE_IDLE, 10, false}};
    for (const Case& c : cases) {
        Enemy* e = enemy(1000, 320, c.id);
        e->SetCharState(c.before);
        e->beHurt(c.damage);
        EXPECT_EQ(e->GetCharState() == S::STATE_HURT, c.hurt) << c.id << " " << c.before << " " << c.damage;
    }
}

// Both units are spawned as Enemy with equal figures; only their characters, 203 and 201, differ.
TEST_F(CSoldierTest, BuildingsAreTheirCharacterRecordsWord) {
    EXPECT_TRUE(enemy(1000, 320, 2003)->isBuilding());
    EXPECT_FALSE(enemy(1000, 320, 2001)->isBuilding());
}

TEST_F(CSoldierTest, TheHealthBarShowsOnlyOnWoundedUnitsWithTheSwitchOn) {
    struct Case {
        int blood;
        bool switchOn;
        bool bar;
    };
    const Case cases[] = {{500, true, true}, {1000, true, false}, {500, false, false}};
    for (const Case& c : cases) {
        CSoldier* s = soldier(500);
        s->SetBlood(c.blood);
        // The switch lives in a shared ConfigData instance, so each row sets it explicitly instead
        // of inheriting the previous row's value.
        if (c.switchOn) ConfigData::GetInstance()->setSystemStatetrue(SYSTEM_HEALTH_BAR);
        else ConfigData::GetInstance()->setSystemStatefalse(SYSTEM_HEALTH_BAR);
        app().step(1);
        EXPECT_EQ(app().renderer().linesDrawn() > 0, c.bar) << c.blood << " " << c.switchOn;
        // A wounded soldier left behind would draw its own bar and be counted in the next row's
        // lines.
        CBaseEntity::RemoveMilitary(s);
    }
}

TEST_F(CSoldierTest, ASecondBlinkRestartsTheFirstAndTheEnemyEndsVisible) {
    Enemy* e = enemy(1000);
    const std::size_t before = e->numberOfRunningActions();
    e->hurtBlink();
    app().step(3);
    e->hurtBlink();
    EXPECT_EQ(e->numberOfRunningActions(), before + 1) << "one blink at a time";
    app().advance(0.2);
    EXPECT_TRUE(e->isVisible());
    e->hurtBlink();
    app().step(2);
    // A blink cut off while the unit is hidden never reaches its own ending, so visibility has to
    // be restored separately.
    e->BeTrapped({900, 100});  // stops every action of the unit mid-blink
    EXPECT_TRUE(e->isVisible());
}

TEST_F(CSoldierTest, EnemiesDoNotStopTheirBlinkToAttack) {
    Enemy* e = enemy(1000);
    soldier(950);
    e->hurtBlink();
    const std::size_t running = e->numberOfRunningActions();
    // The soldier 50 to the left is in reach, so this single update starts an attack while the
    // blink is still running.
    e->Update(0);
    EXPECT_EQ(e->GetCharState(), S::STATE_ATTACK);
    EXPECT_GE(e->numberOfRunningActions(), running);
}

}  // namespace
}  // namespace battletest
