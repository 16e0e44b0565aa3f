// Defences, drops and the scripted walker: trap odds, flings, uses and fade; the far-shot's
// window; the support post's choice; drop timelines and picks; the walker's stay and hide.
#include "BattleFixture.h"

#include "support/TestPictures.h"
#include "view/map/AutoMoveSoldier.h"
#include "view/map/BattleContext.h"
#include "view/map/Enemy.h"
#include "view/map/mapItem/MapItemDefense.h"
#include "view/map/mapItem/MapItemElement.h"

namespace battletest {
namespace {

using S = CBaseCharacter;

// Checks how defences choose and affect units, and how drops and the scripted walker move over
// time. Defence tests spawn a trap, tower or post, script the random draws and call Update by
// hand, so that each choice is repeatable. Drop and walker tests put the object on the map and
// advance the app's clock to known points of its course. Defences, enemies and drops enter shared
// lists that outlast a loop pass, so cases that must not see each other remove their units.
class DefenceAndDropTest : public BattleFixture {
protected:
    void SetUp() override {
        sharedEffects();
        standardArt(201);
        standardArt(120, 10, 12031);
        event(12031, {{"type", 6}});
        standardUnit(2001, 201, 1000, 100, 1000, 0, 120);
        standardUnit(2024, 201, 1000, 100, 1000, 0, 120);  // a boss
        standardUnit(1001, 201, 1000, 100, 1000, 50, 120);
        // Each inner list is one level: 3030 has three, 3020 one and 3040 two. The level handed to
        // defence() must exist here.
        unit(3030, {{{1, 120}, {3, 100}, {6, 500}, {8, 200}}, {{1, 120}, {3, 100}, {6, 500}, {8, 200}},
                    {{1, 120}, {3, 100}, {6, 500}, {8, 200}}});
        // The 900 is the far end of this tower's window: standing at 1000, it reaches 1900.
        unit(3020, {{{1, 120}, {3, 100}, {5, 50}, {6, 500}, {8, 900}}});
        unit(3040, {{{1, 120}, {3, 100}, {6, 500}, {8, 100000}}, {{1, 120}, {3, 100}, {6, 500}, {8, 100000}}});
        for (const char* picture : {"townUI/gold", "townUI/money", "FightSceneIcons/GStar", "FightSceneIcons/BStar",
                                    "FightSceneIcons/PStar", "FightSceneIcons/YSatr"}) {
            app().resources().write(std::string(picture) + ".png", testsupport::pngBytes(16, 16));
        }
        load();
    }
    MapItemDefense* defence(int id, S::CharKind kind, float x, int level = 1) {
        MapItemDefense* d = MapItemDefense::create();
        // The kind is set before spawn, so it is already in place when the unit's row is loaded
        // and the unit enters the field.
        d->SetKind(kind);
        spawn(id, x, 320, S::SIDE_SOLDIER, level, d);
        return d;
    }
    Enemy* enemy(float x, int id = 2001) { return spawnAs<Enemy>(id, x); }
};

TEST_F(DefenceAndDropTest, ALoneEnemyIsFlungOnlyOnThreeDrawsIn2047) {
    struct Case {
        uint32_t draw;
        bool flung;
    };
    // The draw is taken modulo 2047 and only 500, 501 and 502 fling. 2047 + 501 wraps to 501 and
    // succeeds, while 499 and 503 mark the two edges.
    for (const Case c : {Case{499, false}, Case{500, true}, Case{502, true}, Case{503, false}, Case{2047 + 501, true}}) {
        SCOPED_TRACE(c.draw);
        MapItemDefense* trap = defence(3030, S::KIND_TRAP, 2000, 3);
        trap->SetAttackRange(200);
        Enemy* e = enemy(2100);
        // The first value decides the odds; the zeros serve the draws a successful fling makes
        // after it.
        BattleContext::Get().Outcome().script({c.draw, 0, 0});
        trap->Update(0);
        EXPECT_EQ(e->IsTrapped(), c.flung);
        // A failed draw costs no use, so a level 3 trap keeps 3; a fling leaves 2.
        EXPECT_EQ(trap->GetTrapUses(), c.flung ? 2 : 3);
        CBaseEntity::RemoveEnemy(e);
        CBaseEntity::RemoveMilitary(trap);
    }
}

TEST_F(DefenceAndDropTest, TwoEnemiesInReachFireTheTrapAtOnceAndAUseFlingsAtMostThree) {
    MapItemDefense* trap = defence(3030, S::KIND_TRAP, 2000, 3);
    trap->SetAttackRange(200);
    std::vector<Enemy*> near;
    for (float x : {1900.f, 2050.f, 2100.f, 2199.f}) near.push_back(enemy(x));
    // Exactly 200 away is outside a trap's reach, whereas a soldier's attack range includes its
    // end.
    Enemy* atRange = enemy(2200);
    Enemy* boss = enemy(2010, 2024);
    Enemy* hidden = enemy(2020);
    hidden->SetUntargetable(true);
    // As an odds draw, 2 would fail, since it lies outside 500 to 502. The flings therefore show
    // that two or more enemies in reach are not held to the lone enemy's odds.
    BattleContext::Get().Outcome().script({2, 0, 0, 0});  // three flings, each the first candidate left
    trap->Update(0);
    // Four ordinary enemies are in reach and three may go, so the total is checked and not which
    // one is left.
    int flung = 0;
    for (Enemy* e : near) flung += e->IsTrapped() ? 1 : 0;
    EXPECT_EQ(flung, 3);
    EXPECT_FALSE(atRange->IsTrapped()) << "exactly at the range is out of reach";
    EXPECT_FALSE(boss->IsTrapped());
    EXPECT_FALSE(hidden->IsTrapped());
    EXPECT_TRUE(trap->IsAttackCDing());
}

TEST_F(DefenceAndDropTest, ATrapWithoutSkillHasItsLevelInUsesThenFades) {
    MapItemDefense* trap = defence(3030, S::KIND_TRAP, 2000, 3);
    trap->SetAttackRange(200);
    EXPECT_EQ(trap->GetTrapUses(), 3);
    // Three rounds spend the three uses of level 3. The fourth finds a spent trap and must leave
    // the count at 0. Two new enemies a round make the trap fire without depending on the odds.
    for (int use = 0; use < 4; ++use) {
        enemy(2050);
        enemy(2060);
        // Ending the cooldown and the attack state by hand readies the trap without running the
        // clock, so the fade times below start from a known point.
        trap->onAttackCD();
        trap->SetCharState(S::STATE_IDLE);
        trap->Update(0);
    }
    EXPECT_EQ(trap->GetTrapUses(), 0);
    app().advance(2.9);
    EXPECT_EQ(trap->GetSprite()->getOpacity(), 255);
    app().advance(1.2);
    EXPECT_EQ(trap->GetSprite()->getOpacity(), 0) << "faded 3 s after the last use, in 1 s";
}

TEST_F(DefenceAndDropTest, TheFarShotAttacksTheFirstEnemyFrom300AheadToItsRowsRange) {
    struct Case {
        float x;
        bool attacked;
    };
    // The window runs from 300 to 900 ahead of the tower at 1000, both ends included: 1300 and
    // 1900 are hit, 1299 and 1901 are not.
    for (const Case c : {Case{1299, false}, Case{1300, true}, Case{1900, true}, Case{1901, false}}) {
        MapItemDefense* tower = defence(3020, S::KIND_FAR_SHOT, 1000);
        Enemy* e = enemy(c.x);
        tower->Update(0);
        EXPECT_EQ(tower->GetAttackTarget() == e, c.attacked) << c.x;
        CBaseEntity::RemoveEnemy(e);
        CBaseEntity::RemoveMilitary(tower);
    }
    // The hidden and the trapped enemy come before the one at 1700 both in distance and in order
    // of arrival, so the tower has to skip each of them.
    MapItemDefense* tower = defence(3020, S::KIND_FAR_SHOT, 1000);
    Enemy* hidden = enemy(1500);
    hidden->SetUntargetable(true);
    Enemy* trapped = enemy(1600);
    trapped->SetCharState(S::STATE_TRAPPED);
    Enemy* next = enemy(1700);
    tower->Update(0);
    EXPECT_EQ(tower->GetAttackTarget(), next);
}

TEST_F(DefenceAndDropTest, TheSupportPostPicksOnlyNormalUnitsWithoutAnAttackBuffAndNoneWhenThereAreNone) {
    MapItemDefense* post = defence(3040, S::KIND_SUPPORT, 900, 2);
    EXPECT_EQ(post->m_iBuffValue, 80);
    // The post belongs to the soldier side itself, so finding no target also shows that it does
    // not pick itself.
    post->Update(0);
    EXPECT_EQ(post->GetAttackTarget(), nullptr) << "only defences on the field: nobody to support";
    CBaseCharacter* buffed = spawn(1001, 500, 320, S::SIDE_SOLDIER);
    CBuffData up;
    up.m_iKind = up.m_iType = CBuffData::TYPE_ATTACK_UP;
    up.m_iValue = 10;
    up.m_iDuration = 100000;
    buffed->doBuffAttack(up);
    post->Update(0);
    EXPECT_EQ(post->GetAttackTarget(), nullptr);
    CBaseCharacter* plain = spawn(1001, 600, 320, S::SIDE_SOLDIER);
    // Only one unit qualifies, so a draw of 7 has to be reduced to the number of candidates before
    // it can select one.
    BattleContext::Get().Outcome().script({7});
    post->Update(0);
    EXPECT_EQ(post->GetAttackTarget(), plain);
}

// Both level rows of 3040 hold the same figures, so 50 and 80 can only come from the level itself.
TEST_F(DefenceAndDropTest, SupportValuesFollowTheLevel) {
    const int expected[] = {50, 80};
    for (int level = 1; level <= 2; ++level) EXPECT_EQ(defence(3040, S::KIND_SUPPORT, 900, level)->m_iBuffValue, expected[level - 1]);
}

TEST_F(DefenceAndDropTest, ADropFliesLandsBlinksAndFadesOnItsTimeline) {
    // The reference held here keeps the drop readable after it has left the map and the item list.
    engine::RefPtr<MapItemElement> drop = MapItemElement::create();
    drop->SetType(MapItemElement::TYPE_SILVER);
    map()->addChild(drop.get(), 768);
    CBaseEntity::AddMapItems(drop.get());
    // The last argument is the time on the ground: 8 s less 2.4 s of blinking and 0.3 s of fading
    // leaves 5.3 s of rest. With 1 s of flight, blinking starts at 6.3 s and the drop is gone at 9
    // s; the checks fall at 0.98, 1.03, 6.28, 6.48 and 9.08 s.
    drop->Drop({100, 100}, {400, 500}, 8);
    EXPECT_FALSE(drop->CanPick());
    app().advance(0.98);
    EXPECT_FALSE(drop->CanPick()) << "300 across and 400 up at 500 per second: 1 s";
    app().advance(0.05);
    EXPECT_TRUE(drop->CanPick());
    EXPECT_EQ(drop->getPosition(), engine::Vec2(400, 500));
    app().advance(5.25);
    EXPECT_EQ(drop->getOpacity(), 255) << "rests 5.3 s";
    app().advance(0.2);
    EXPECT_LT(drop->getOpacity(), 255) << "then blinks";
    EXPECT_TRUE(drop->CanPick());
    app().advance(2.6);
    EXPECT_EQ(drop->getParent(), nullptr) << "blinks 2.4 s, fades 0.3 s, leaves";
    EXPECT_FALSE(CBaseEntity::m_pMapItems->contains(drop.get()));
}

TEST_F(DefenceAndDropTest, AShortLivedDropBlinksAtOnceAndAnUnknownTypeStillLands) {
    MapItemElement* drop = MapItemElement::create();
    drop->SetType(MapItemElement::TYPE_GREEN_STAR);
    map()->addChild(drop);
    // 2 s is less than the 2.7 s that blinking and fading take, so no rest is left. Equal start
    // and end points make the flight take no time.
    drop->Drop({100, 100}, {100, 100}, 2);
    app().advance(0.2);
    EXPECT_LT(drop->getOpacity(), 255);

    // No type is set here. The error goes to a message box, and the drop must still finish its
    // flight of 50 points, 0.1 s at 500 per second.
    MapItemElement* odd = MapItemElement::create();
    map()->addChild(odd);
    odd->Drop({100, 100}, {150, 100}, 8);
    // A count of one also shows that the green star above raised no box.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Classes/view/map/mapItem/MapItemElement function:Drop line:96");
    EXPECT_EQ(boxes()[0].title, "Assert error");
    app().advance(0.2);
    EXPECT_TRUE(odd->CanPick());
}

TEST_F(DefenceAndDropTest, APickedDropFliesOffOnceAndASecondPickIsIgnored) {
    engine::RefPtr<MapItemElement> drop = MapItemElement::create();
    drop->SetType(MapItemElement::TYPE_POINTS);
    map()->addChild(drop.get());
    CBaseEntity::AddMapItems(drop.get());
    drop->Pick({0, 0}, {0, 250});
    EXPECT_EQ(drop->getPosition(), engine::Vec2(0, 0)) << "not pickable while it flies in";
    // Start and end are the same point, so two frames are enough for the drop to land and become
    // pickable.
    drop->Drop({100, 100}, {100, 100}, 8);
    app().step(2);
    ASSERT_TRUE(drop->CanPick());
    drop->SetPicSpeed(500);
    drop->Pick({100, 100}, {100, 350});
    EXPECT_FALSE(drop->CanPick());
    app().advance(0.2);
    const engine::Vec2 flying = drop->getPosition();
    // A pick that took effect here would start a new flight from (0, 0).
    drop->Pick({0, 0}, {0, 10});
    EXPECT_EQ(drop->getPosition(), flying) << "a drop already flying away stays on its way";
    app().advance(0.7);  // 250 up at 500 per second, then half of the 0.5 s growth
    EXPECT_NEAR(drop->getScale(), 1.4f, 0.1f);
    // That makes 1.1 s since the pick, past the 0.5 s of flight and the 0.5 s of growth.
    app().advance(0.2);
    EXPECT_EQ(drop->getParent(), nullptr);
    EXPECT_FALSE(CBaseEntity::m_pMapItems->contains(drop.get()));
}

TEST_F(DefenceAndDropTest, TheWalkerStaysOrWalksAndHidesOnArrivalWithoutEverFighting) {
    struct Case {
        int target;
        bool hide;
        float x;
        bool onField;
    };
    const Case cases[] = {{AutoMoveSoldier::kStay, false, 300, true}, {400, false, 400, true}, {400, true, 400, false}};
    for (const Case& c : cases) {
        // A walker that hides is taken off the map, so this reference is what keeps it alive for
        // the checks.
        engine::RefPtr<AutoMoveSoldier> walker = AutoMoveSoldier::create();
        walker->LoadSetting(1001, 1);
        walker->SetMoveSpeed(250);
        walker->setPosInfo(300, 280, c.target, true);
        walker->setRunToHide(c.hide);
        // The enemy is 20 ahead and well within the unit's range of 120, where an ordinary soldier
        // would attack.
        enemy(320);
        map()->addChild(walker.get());
        // The walk of 100 points at speed 250 takes 0.4 s, so 60 frames leave time to arrive and,
        // if asked, to hide.
        for (int f = 0; f < 60; ++f) {
            walker->Update(0);
            app().step(1);
        }
        EXPECT_FLOAT_EQ(walker->getPositionX(), c.x);
        // The lane ramp that lowers ordinary soldiers at this x does not apply: y stays as given.
        EXPECT_FLOAT_EQ(walker->getPositionY(), 280);
        EXPECT_EQ(walker->getParent() != nullptr, c.onField);
        EXPECT_EQ(walker->GetAttackTarget(), nullptr);
        EXPECT_NE(walker->GetCharState(), S::STATE_ATTACK);
    }
}

}  // namespace
}  // namespace battletest
