// Buffs, debuffs and traps: tick counts, replacement, icons, the fire tint and the trap's fling.
#include "BattleFixture.h"

#include "support/TestPictures.h"
#include "view/map/CharacterDeadEvent.h"
#include "view/map/MainPlayerHurtEvent.h"

namespace battletest {
namespace {

// Applies buffs, debuffs and traps to spawned units, runs the app clock and checks what is left:
// blood, attack points, tint, icons, state and position. Tests that count deaths or hero reports
// attach a PostCounter before the effect starts, since it has to be listening when the event is
// posted. buff() builds the effect and bloodPerSecond() samples between ticks, while the handlers
// for buffs and traps are called directly with nullptr.
class CBaseCharacterBuffTest : public BattleFixture {
protected:
    void SetUp() override {
        sharedEffects();
        standardArt(201, 10, 0, 100);
        standardUnit(2001, 201, 1000, 100);
        standardUnit(9001, 201, 1000, 100);
        app().resources().write("townUI/expense.png", testsupport::pngBytes(8, 8));
        load();
    }
    static CBuffData buff(int type, int value, int ms) {
        CBuffData b;
        b.m_iKind = b.m_iType = type;
        b.m_iValue = value;
        b.m_iDuration = ms;
        return b;
    }
    // Blood half way through each of the next `seconds` seconds after the first (ticks run on the
    // second boundaries, each re-armed tick a frame later than the last).
    std::vector<int> bloodPerSecond(CBaseCharacter* unit, int seconds) {
        std::vector<int> blood;
        app().advance(0.5);
        for (int s = 0; s < seconds; ++s) {
            app().advance(1.0);
            blood.push_back(unit->GetBlood());
        }
        return blood;
    }
};

TEST_F(CBaseCharacterBuffTest, RegenerationHealsOncePerWholeSecondAndAtLeastOnce) {
    struct Case {
        int ms;
        std::vector<int> blood;
    };
    // Ticks are the whole seconds of the duration, but at least one: 2500 ms gives 2 ticks (510,
    // 520) and 500 ms still gives 1. Each list has one sample past the last tick to show that
    // healing has stopped.
    const Case cases[] = {{3000, {510, 520, 530, 530}}, {500, {510, 510}}, {2500, {510, 520, 520}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        CBaseCharacter* unit = spawn(2001, 800);
        unit->SetBlood(500);
        unit->doBuffHP(buff(CBuffData::TYPE_BLOOD_REGEN, 10, c.ms));
        EXPECT_EQ(bloodPerSecond(unit, static_cast<int>(c.blood.size())), c.blood);
        EXPECT_FALSE(unit->GetBuffHP().IsActive());
        EXPECT_EQ(unit->GetBuffHP().m_iType, CBuffData::TYPE_BLOOD_REGEN) << "an ended slot keeps its type";
    }
}

TEST_F(CBaseCharacterBuffTest, TheHerosRegenerationReportsEachTickBelowTheMaximum) {
    const engine::RefPtr<PostCounter> reports = PostCounter::observe(MainPlayerHurtEvent::SELF_BE_HURT);
    CBaseCharacter* hero = spawn(9001, 500, 320, CBaseCharacter::SIDE_HERO);
    // From 985 the first tick gives 995 and is reported; the next would give 1005, is held at 1000
    // and posts nothing.
    hero->SetBlood(985);
    hero->doBuffHP(buff(CBuffData::TYPE_BLOOD_REGEN, 10, 3000));
    app().advance(3.0);
    ASSERT_EQ(reports->count(), 1) << "the second tick passes the maximum and reports nothing";
    auto* event = static_cast<MainPlayerHurtEvent*>(reports->objects[0].get());
    EXPECT_FLOAT_EQ(event->m_fBlood, 995);
    EXPECT_FLOAT_EQ(event->m_fTotalBlood, 1000);
    EXPECT_EQ(event->m_bDropped, 0);
    EXPECT_EQ(hero->GetBlood(), 1000);
}

TEST_F(CBaseCharacterBuffTest, FireBurnsEachSecondKillsAndTheTintGoes) {
    const engine::RefPtr<PostCounter> deaths = PostCounter::observe(CharacterDeadEvent::SOME_ONE_DEAD);
    CBaseCharacter* unit = spawn(2001, 800);
    // Two burns of 15 against 20 blood: 5 is left after the first, and the second stops at 0
    // instead of going to -10. The third sample shows that the dead unit loses nothing more.
    unit->SetBlood(20);
    unit->doDebuffFire(buff(CBuffData::TYPE_FIRE, 15, 2000));
    EXPECT_EQ(unit->GetSprite()->getColor(), (engine::Color3B{255, 0, 0}));
    unit->PlayActById(CBaseCharacter::ACT_WALK);
    EXPECT_EQ(unit->GetSprite()->getColor(), (engine::Color3B{255, 0, 0})) << "a new act keeps the tint";
    EXPECT_EQ(bloodPerSecond(unit, 3), (std::vector<int>{5, 0, 0}));
    EXPECT_EQ(deaths->count(), 1);
    EXPECT_FALSE(unit->GetDebuffFire().IsActive());
    EXPECT_EQ(unit->GetSprite()->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(CBaseCharacterBuffTest, FireThatEndsLeavesTheUnitAliveAndWhite) {
    CBaseCharacter* unit = spawn(2001, 800);
    unit->doDebuffFire(buff(CBuffData::TYPE_FIRE, 15, 2000));
    // The same fire on 1000 blood: two burns give 985 and 970, and the third second burns nothing
    // because the 2000 ms are used up.
    EXPECT_EQ(bloodPerSecond(unit, 3), (std::vector<int>{985, 970, 970}));
    EXPECT_EQ(unit->GetSprite()->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(CBaseCharacterBuffTest, ANewAttackUpReplacesTheOldAndRestartsItsTimerAndTheIconGoesAtTheEnd) {
    CBaseCharacter* unit = spawn(2001, 800);
    unit->doBuffAttack(buff(CBuffData::TYPE_ATTACK_UP, 20, 1000));
    ASSERT_NE(unit->GetTimerNode()->getChildByTag(CBaseCharacter::kTagBuffAttackIcon), nullptr);
    EXPECT_EQ(unit->GetTimerNode()->getChildByTag(CBaseCharacter::kTagBuffAttackIcon)->getPosition(), engine::Vec2(0, 100));
    app().advance(0.5);
    unit->doBuffAttack(buff(CBuffData::TYPE_ATTACK_UP, 30, 1000));
    // 100 plus the new 30; if the two buffs added up it would be 150.
    EXPECT_EQ(unit->GetAttackPoint(), 130);
    // Passes the 1.0 s at which the first buff's timer would have run out, so a timer left over
    // from it would show here as a drop to 100.
    app().advance(0.8);
    EXPECT_EQ(unit->GetAttackPoint(), 130) << "1.3 s after the first, 0.8 s after the second";
    app().advance(0.3);
    EXPECT_EQ(unit->GetAttackPoint(), 100);
    EXPECT_EQ(unit->GetTimerNode()->getChildByTag(CBaseCharacter::kTagBuffAttackIcon), nullptr);
}

TEST_F(CBaseCharacterBuffTest, TheEndOfRegenerationHidesOnlyItsOwnPicture) {
    CBaseCharacter* unit = spawn(2001, 800);
    unit->SetBlood(500);
    unit->doBuffAttack(buff(CBuffData::TYPE_ATTACK_UP, 20, 5000));
    unit->doDebuffAttack(buff(CBuffData::TYPE_ATTACK_DOWN, 20, 5000));
    unit->doBuffHP(buff(CBuffData::TYPE_BLOOD_REGEN, 10, 1000));
    // This pointer is read again after the buff has ended, which relies on the regeneration
    // picture being hidden but kept. The attack icon in the test above is removed instead.
    engine::Node* regen = unit->GetTimerNode()->getChildByTag(CBaseCharacter::kTagBuffHPIcon);
    ASSERT_NE(regen, nullptr);
    EXPECT_TRUE(regen->isVisible());
    EXPECT_EQ(regen->getPosition(), engine::Vec2(0, 125));
    app().advance(1.1);
    EXPECT_FALSE(regen->isVisible());
    // The icons share this parent, so hiding it when regeneration ends would also hide the two
    // attack icons, which still have 3.9 s to run.
    EXPECT_TRUE(unit->GetTimerNode()->isVisible());
    EXPECT_EQ(unit->GetTimerNode()->getChildByTag(CBaseCharacter::kTagDebuffAttackIcon)->getPosition(), engine::Vec2(0, 50));
    EXPECT_TRUE(unit->GetTimerNode()->getChildByTag(CBaseCharacter::kTagBuffAttackIcon)->isVisibleInHierarchy());
    EXPECT_TRUE(unit->GetTimerNode()->getChildByTag(CBaseCharacter::kTagDebuffAttackIcon)->isVisibleInHierarchy());
}

TEST_F(CBaseCharacterBuffTest, BuffEventsGiveTheUnitsOwnBuffToALivingTarget) {
    CBaseCharacter* giver = spawn(2001, 800);
    CBaseCharacter* target = spawn(2001, 700);
    // The giver's own fields describe the buff; onBuff() turns them into one for its attack
    // target, whose attack becomes 100 + 50 = 150.
    giver->m_iBuffType = CBuffData::TYPE_ATTACK_UP;
    giver->m_iBuffTime = 1000;
    giver->m_iBuffValue = 50;
    giver->SetAttackTarget(target);
    giver->onBuff(nullptr);
    EXPECT_EQ(target->GetAttackPoint(), 150);
    EXPECT_TRUE(giver->IsAttackCDing());
}

TEST_F(CBaseCharacterBuffTest, ATrappedUnitLandsBesideTheTrapAndDiesThereOnce) {
    const engine::RefPtr<PostCounter> deaths = PostCounter::observe(CharacterDeadEvent::SOME_ONE_DEAD);
    struct Case {
        CBaseCharacter::CharSide side;
        float landingX;
    };
    // The trap at (1000, 300): an enemy facing left lands 80 right of it, a soldier facing right 80 left.
    const Case cases[] = {{CBaseCharacter::SIDE_ENEMY, 1080}, {CBaseCharacter::SIDE_SOLDIER, 920}};
    CBaseCharacter* trap = spawn(2001, 1000, 300, CBaseCharacter::SIDE_SOLDIER);
    int expectedDeaths = 0;
    for (const Case& c : cases) {
        CBaseCharacter* victim = spawn(2001, 1100, 340, c.side);
        trap->SetAttackTarget(victim);
        // One trap serves both rounds and is left cooling down by the first, so its cooldown is
        // ended before each fling.
        trap->onAttackCD();
        trap->onTrap(nullptr);
        EXPECT_TRUE(victim->IsTrapped());
        EXPECT_TRUE(trap->IsAttackCDing());
        victim->MoveToDest(400, 340);
        EXPECT_EQ(victim->getActionByTag(CBaseCharacter::kTagWalk), nullptr) << "no walk while flung";
        victim->BeTrapped({0, 0});  // a second trap changes nothing
        // The fling covers 450 units a second: from (1100, 340) to (1080, 300) is about 44.7 units
        // or 0.1 s, to (920, 300) about 184.4 units or 0.41 s. The distance is measured before the
        // clock moves, while the victim is still at its start, and 0.05 s is added for the
        // landing.
        app().advance(victim->getPosition().distance({c.landingX, 300}) / 450 + 0.05);
        EXPECT_EQ(victim->getPosition(), engine::Vec2(c.landingX, 300));
        EXPECT_EQ(victim->GetBlood(), 0);
        EXPECT_EQ(deaths->count(), ++expectedDeaths);
        EXPECT_NEAR(victim->GetSprite()->getScale(), 0.3f, 0.01f);
    }
}

TEST_F(CBaseCharacterBuffTest, TheLandingKillsEvenAUnitWithMoreBloodThanTwiceCanHold) {
    CBaseCharacter* victim = spawn(2001, 1100, 340);
    // Twice this is 4,000,000,000, above the 2,147,483,647 a 32-bit int can hold, so a landing
    // that dealt double the blood as damage would overflow.
    victim->SetBlood(2000000000);
    victim->BeTrapped({1000, 100});
    app().advance(2);
    EXPECT_EQ(victim->GetBlood(), 0);
}

TEST_F(CBaseCharacterBuffTest, AttacksOnATrappedTargetDoNothing) {
    CBaseCharacter* striker = spawn(2001, 800);
    CBaseCharacter* target = spawn(2001, 750);
    // Setting the state directly skips the fling, so no landing kills the target and its blood
    // shows only what the striker did.
    target->SetCharState(CBaseCharacter::STATE_TRAPPED);
    striker->SetAttackTarget(target);
    striker->onAttackCallback(nullptr);
    striker->onTrap(nullptr);
    EXPECT_EQ(target->GetBlood(), 1000);
    EXPECT_FALSE(striker->IsAttackCDing());
}

}  // namespace
}  // namespace battletest
