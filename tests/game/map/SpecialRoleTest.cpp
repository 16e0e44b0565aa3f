// The special roles: the factory, the bomber's triggers and victims, the rider's charge, the
// geisha's stop, buffs and flight, and the master's kicks.
#include "BattleFixture.h"

#include "view/map/BaseEffect.h"
#include "view/map/CharacterDeadEvent.h"
#include "view/map/CSoldier.h"
#include "view/map/GanSiDui.h"
#include "view/map/GuoShuDaShi.h"
#include "view/map/MoTuoBing.h"
#include "view/map/SpecialRoleFactory.h"
#include "view/map/YiJi.h"
#include "view/map/mapItem/MapItemDefense.h"

namespace battletest {
namespace {

using S = CBaseCharacter;

class SpecialRoleTest : public BattleFixture {
protected:
    // Textures and art come first, then the rows, then load(). In the unit rows value 1 picks the
    // art set, 3 is the blood and 5 the damage: the bomber has 100 blood and takes 300 from each
    // unit his blast reaches.
    void SetUp() override {
        sharedEffects();
        standardArt(201);
        standardArt(150);
        standardArt(151);
        standardArt(157);
        standardArt(156);
        texture(99991, "e999_boma", 5, "effect/e999");
        texture(99992, "e999_bomb", 9, "effect/e999");
        texture(15011, "p150_fly", 12, "role/p150_");
        texture(90211, "e021_moto", 8, "effect/e021");
        texture(15111, "p151_moto", 4, "role/p151_");
        texture(15112, "p151_escape", 4, "role/p151_");
        texture(90251, "e025_yiji", 6, "effect/e025");
        texture(15711, "p157_tiaowu", 35, "role/p157_");
        texture(15611, "p156_tiaojin", 9, "role/p156_");
        texture(15613, "p156_attack", 22, "role/p156_");
        texture(15614, "p156_tiaochu", 9, "role/p156_");
        standardUnit(1001, 201, 1000, 100, 1000, 0, 120);
        standardUnit(2001, 201, 1000, 100, 1000, 0, 120);
        unit(2017, {{{1, 150}, {3, 100}, {5, 300}, {7, 100}, {8, 50}}});
        unit(2018, {{{1, 151}, {3, 100}, {5, 250}, {7, 200}, {8, 400}}});
        unit(2019, {{{1, 157}, {3, 100}, {7, 100}, {8, 300}, {13, 12019}}});
        skill(12019, {{{1, 2}, {4, 500}, {7, 5000}, {9, 20}, {10, 3}}});
        // For the master value 7 is the number of kicks, four here, and value 5 the 200 blood that
        // one kick costs.
        unit(1008, {{{1, 156}, {3, 100}, {5, 200}, {7, 4}, {8, 600}}});
        unit(1009, {{{1, 156}, {3, 100}, {5, 200}, {7, 0}, {8, 600}}});  // a master row without kicks
        load();
    }
    template <class Role>
    Role* role(int id, float x, S::CharSide side = S::SIDE_ENEMY) {
        // The role is created directly, not through the factory, so the test gets its concrete
        // type. The pointer returned owns nothing: a test that reads the role after it has left
        // the battle must hold it in a RefPtr.
        Role* r = Role::create();
        spawn(id, x, 320, side, 1, r);
        return r;
    }
};

// The ids next to the valid range (2016 and 2020) must give null, and so must a valid role asked
// for on the wrong side: 1008 is refused as an enemy and 2017 as a soldier.
TEST_F(SpecialRoleTest, TheFactoryBuildsOnlyTheFourRoles) {
    for (int id : {2001, 2016, 2020, 1007, 1008, 0}) EXPECT_EQ(SpecialRoleFactory::getSpecialEnemy(id), nullptr) << id;
    EXPECT_NE(dynamic_cast<GanSiDui*>(SpecialRoleFactory::getSpecialEnemy(2017)), nullptr);
    EXPECT_NE(dynamic_cast<MoTuoBing*>(SpecialRoleFactory::getSpecialEnemy(2018)), nullptr);
    EXPECT_NE(dynamic_cast<YiJi*>(SpecialRoleFactory::getSpecialEnemy(2019)), nullptr);
    for (int id : {1001, 2017, 0}) EXPECT_EQ(SpecialRoleFactory::getSpeicialSoldier(id), nullptr) << id;
    EXPECT_NE(dynamic_cast<GuoShuDaShi*>(SpecialRoleFactory::getSpeicialSoldier(1008)), nullptr);
}

// Unit and bomber stand 40 apart, inside the range of 50, so only the unit's kind or its
// untargetable mark decides. Update(0) lets no time pass, which shows that the check and the
// damage both happen within that one call: 1000 - 300 = 700.
TEST_F(SpecialRoleTest, TheBomberGoesOffOnTheWallOrAUnitButNotOnDefencesOrTheMaster) {
    struct Case {
        S::CharKind kind;
        bool untargetable;
        bool explodes;
    };
    const Case cases[] = {{S::KIND_WALL, false, true},      {S::KIND_NORMAL, false, true}, {S::KIND_SENTRY, false, false},
                          {S::KIND_TRAP, false, false},     {S::KIND_SUPPORT, false, false},
                          {S::KIND_NORMAL, true, false}};
    for (const Case& c : cases) {
        GanSiDui* bomber = role<GanSiDui>(2017, 1000);
        bomber->SetAttackRange(50);
        CBaseCharacter* unit = spawn(1001, 1040, 320, S::SIDE_SOLDIER);
        unit->SetKind(c.kind);
        unit->SetUntargetable(c.untargetable);
        bomber->Update(0);
        EXPECT_EQ(bomber->HasExploded(), c.explodes) << c.kind << " " << c.untargetable;
        EXPECT_EQ(unit->GetBlood(), c.explodes ? 700 : 1000);
        // Both leave the lists by hand, or the next bomber would also find this unit within his
        // range.
        CBaseEntity::RemoveMilitary(unit);
        CBaseEntity::RemoveEnemy(bomber);
    }
}

// The edge of the range counts as inside: units at 950 and 1050 are exactly 50 away and are hurt,
// while the one at 1051 keeps its 1000.
TEST_F(SpecialRoleTest, AnExplodedBomberLeavesWithoutDyingAndHurtsEveryoneInRangeOnce) {
    // The counter must be listening before the blast, since the soldier's death is posted during
    // it.
    const engine::RefPtr<PostCounter> deaths = PostCounter::observe(CharacterDeadEvent::SOME_ONE_DEAD);
    const engine::RefPtr<GanSiDui> bomber(role<GanSiDui>(2017, 1000));
    bomber->SetAttackRange(50);
    EXPECT_TRUE(bomber->IsUntargetable());
    std::vector<CBaseCharacter*> near;
    for (float x : {950.f, 1000.f, 1050.f}) near.push_back(spawn(1001, x, 320, S::SIDE_SOLDIER));
    // Exactly the blast's 300, so this soldier drops to 0 and gives the one death that is counted
    // below.
    near[1]->SetBlood(300);
    CBaseCharacter* far = spawn(1001, 1051, 320, S::SIDE_SOLDIER);
    bomber->Update(0);
    EXPECT_FALSE(bomber->isVisible());
    EXPECT_EQ(near[0]->GetBlood(), 700);
    EXPECT_EQ(near[1]->GetBlood(), 0);
    EXPECT_EQ(near[2]->GetBlood(), 700);
    EXPECT_EQ(far->GetBlood(), 1000);
    bomber->Update(0);
    EXPECT_EQ(near[0]->GetBlood(), 700) << "one blast";
    app().advance(1.1);
    EXPECT_FALSE(CBaseEntity::m_pEnemies->contains(bomber.get()));
    EXPECT_FALSE(bomber->getParent());
    EXPECT_EQ(deaths->count(), 1) << "only the soldier it killed";
    // His blood is still the full 100 of his row: he left the enemy list without being damaged,
    // which is why no death was posted for him.
    EXPECT_EQ(bomber->GetBlood(), 100);
    app().advance(1.0);
    EXPECT_EQ(CBaseEntity::m_pEffects->count(), 0u);
}

TEST_F(SpecialRoleTest, AnExplodedBomberAndItsEffectsAreFreedOnceTheyHavePlayed) {
    // A weak reference, unlike the RefPtr of the test above, does not keep him alive, so it turns
    // empty as soon as the battle lets go of him.
    const engine::WeakRef<GanSiDui> bomber = role<GanSiDui>(2017, 1000);
    bomber->SetAttackRange(50);
    spawn(1001, 1000, 320, S::SIDE_SOLDIER);
    // Measured as a difference, because the count is static and may already include effects that
    // do not belong to this blast.
    const int before = BaseEffect::memoryCount;
    bomber->Update(0);
    EXPECT_GT(BaseEffect::memoryCount, before);
    app().advance(GanSiDui::kBlastDelay + GanSiDui::kBlastSeconds + GanSiDui::kBodySeconds);
    EXPECT_FALSE(bomber.get());
    EXPECT_EQ(BaseEffect::memoryCount, before);
}

// The four soldiers stand 40, 20, 0 and 20 from the bomber, and 100 blood is less than the 300 he
// deals, so all of them die in one walk over the list.
TEST_F(SpecialRoleTest, ABlastThatKillsSeveralUnitsWalksOnWhileTheyLeave) {
    // A reference to a running count, bound before the blast and read after it. The dead leave the
    // list while Update is still going through it, so that walk must cope with a list that shrinks
    // under it.
    const int& removed = removeTheDead();
    GanSiDui* bomber = role<GanSiDui>(2017, 1000);
    bomber->SetAttackRange(50);
    for (float x : {960.f, 980.f, 1000.f, 1020.f}) spawn(1001, x, 320, S::SIDE_SOLDIER)->SetBlood(100);
    bomber->Update(0);
    EXPECT_EQ(removed, 4);
    EXPECT_EQ(CBaseEntity::m_pMilitary->count(), 0u);
    // Lets the bomber's own delayed leaving run too, now that the list of soldiers is empty.
    app().advance(1.2);
}

TEST_F(SpecialRoleTest, TheRidersChargeEndsAtTheBaseLineAndHitsEachUnitItPassedOnce) {
    const engine::RefPtr<MoTuoBing> rider(role<MoTuoBing>(2018, 600));  // held past its leaving
    CBaseCharacter* a = spawn(1001, 550, 320, S::SIDE_SOLDIER);
    CBaseCharacter* b = spawn(1001, 450, 320, S::SIDE_SOLDIER);
    CBaseCharacter* hidden = spawn(1001, 520, 320, S::SIDE_SOLDIER);
    hidden->SetUntargetable(true);
    rider->Update(0);
    EXPECT_TRUE(rider->IsCharging());
    EXPECT_EQ(rider->GetChargeEndX(), 400) << "600 - 400 would be 200; the charge stops at 400";
    // The rider is moved by hand in steps of 10 with an Update after each, so he passes 550, 520
    // and 450 in turn and ends exactly on 400. Each targetable unit loses 250 once, 1000 to 750,
    // however many steps he spends near it.
    for (float x = 590; x >= 400; x -= 10) {
        rider->setPositionX(x);
        rider->Update(0);
    }
    EXPECT_EQ(a->GetBlood(), 750);
    EXPECT_EQ(b->GetBlood(), 750);
    EXPECT_EQ(hidden->GetBlood(), 1000);
    // One more Update at the end of the charge must not hit the units a second time.
    rider->Update(0);
    EXPECT_EQ(a->GetBlood(), 750);
    app().advance(2.1);
    EXPECT_EQ(rider->getParent(), nullptr);
    EXPECT_FALSE(CBaseEntity::m_pEnemies->contains(rider.get()));
}

// The near friend is 220 from where she stops and gets the buff, 100 to 120; the far one is 1020
// away and gets nothing. The other geisha is only 30 away, so it is what she is, not the distance,
// that rules her out.
TEST_F(SpecialRoleTest, TheGeishaStopsAt5020BuffsOthersAndFleesOffTheRightEdgeWhenHit) {
    const engine::RefPtr<YiJi> geisha(role<YiJi>(2019, 5100));  // held past her leaving
    YiJi* other = role<YiJi>(2019, 5050);
    CBaseCharacter* friendNear = spawn(2001, 4800);
    CBaseCharacter* friendFar = spawn(2001, 4000);
    // Gives her a walk to interrupt. Its target at 400 lies far past 5020, so the missing walk
    // action below means that she stopped, not that she arrived.
    geisha->MoveToDest(400, 320);
    geisha->setPositionX(5021);
    geisha->Update(0);
    EXPECT_FALSE(geisha->IsDancing());
    geisha->setPositionX(5020);
    geisha->Update(0);
    EXPECT_TRUE(geisha->IsDancing());
    EXPECT_EQ(geisha->getActionByTag(S::kTagWalk), nullptr) << "she stops there";
    EXPECT_EQ(friendNear->GetAttackPoint(), 120);
    EXPECT_EQ(friendFar->GetAttackPoint(), 100);
    EXPECT_FALSE(other->GetBuffAttack().IsActive()) << "never another geisha";

    geisha->SetMoveSpeed(100);
    geisha->beHurt(50);
    EXPECT_EQ(geisha->GetBlood(), 100) << "she takes no damage";
    EXPECT_TRUE(geisha->IsUntargetable());
    EXPECT_EQ(geisha->GetFaceDir(), CBaseEntity::FACE_RIGHT);
    // A second hit during the flight must neither stop her nor turn her round.
    geisha->beHurt(50);
    // She has to get from 5020 to beyond 6000 in this time and then leave both the enemy list and
    // the map.
    app().advance(5.2);
    EXPECT_GT(geisha->getPositionX(), 6000) << "off the right edge";
    EXPECT_FALSE(CBaseEntity::m_pEnemies->contains(geisha.get())) << "so the last wave can still be cleared";
    EXPECT_EQ(geisha->getParent(), nullptr);
}

TEST_F(SpecialRoleTest, AGeishaKickedWhileTargetableStillFleesOffTheRightEdge) {
    const engine::RefPtr<GuoShuDaShi> master(role<GuoShuDaShi>(1008, 1000, S::SIDE_SOLDIER));
    const engine::RefPtr<YiJi> geisha(role<YiJi>(2019, 1100));
    geisha->SetBlood(1000);  // more than a kick takes, so the kick knocks her back
    geisha->SetMoveSpeed(100);
    master->PlayActById(S::ACT_WALK);
    float fledAt = 0;
    int framesLeftward = 0;
    // The frame limit ends the loop if she never leaves, and the checks after it then fail instead
    // of the test hanging.
    for (int frame = 0; frame < 600 && geisha->getParent(); ++frame) {
        const float before = geisha->getPositionX();
        app().step();
        // Frames before the flight are skipped: being untargetable marks its start, and only from
        // then on must she move and face right.
        if (!geisha->IsUntargetable()) continue;
        // Zero means "not fled yet", which works because she starts at 1100. The x from before the
        // frame is kept, so the distance includes her first step.
        if (fledAt == 0) fledAt = before;
        if (geisha->getPositionX() < before || geisha->GetFaceDir() != CBaseEntity::FACE_RIGHT) ++framesLeftward;
    }
    ASSERT_GT(fledAt, 0) << "the kick made her flee";
    EXPECT_EQ(framesLeftward, 0);
    EXPECT_EQ(geisha->getParent(), nullptr) << "gone once her flight ends";
    EXPECT_GE(geisha->getPositionX(), fledAt + YiJi::kFleeDistance - 1);
}

TEST_F(SpecialRoleTest, AGeishaWithoutASkillRowOnlyDances) {
    CBaseCharacter* friendNear = spawn(2001, 4900);
    // At 5000 she is already past the stopping line of 5020, so the first Update starts the dance.
    // The friend is only 100 away, so distance is not what keeps the buff from it.
    YiJi* geisha = role<YiJi>(2001, 5000);  // a row that names no skill
    geisha->Update(0);
    EXPECT_TRUE(geisha->IsDancing());
    app().advance(3);
    EXPECT_FALSE(friendNear->GetBuffAttack().IsActive());
}

TEST_F(SpecialRoleTest, AGeishaHeldStillLeavesAtOnceWhenHit) {
    const engine::RefPtr<YiJi> geisha(role<YiJi>(2019, 4000));
    // Without speed there is no flight to wait for: she must be off the enemy list as soon as
    // beHurt returns, with no time advanced.
    geisha->SetMoveSpeed(0);
    geisha->beHurt(1);
    EXPECT_FALSE(CBaseEntity::m_pEnemies->contains(geisha.get()));
}

TEST_F(SpecialRoleTest, TheMasterKicksAtMostHisCountEachEnemyOnceAndLeavesAfterHisShow) {
    const engine::RefPtr<GuoShuDaShi> master(role<GuoShuDaShi>(1008, 1000, S::SIDE_SOLDIER));
    EXPECT_EQ(master->GetKickCount(), 4);
    std::vector<CBaseCharacter*> enemies;
    // Six enemies for four kicks, so the count runs out before the targets do.
    for (float x : {1100.f, 1200.f, 1300.f, 1400.f, 1500.f, 1600.f}) enemies.push_back(spawn(2001, x));
    CBaseCharacter* behind = spawn(2001, 990);
    master->PlayActById(S::ACT_WALK);
    app().advance(3.0);
    EXPECT_EQ(master->GetKicksDone(), 4);
    int kicked = 0;
    // Only exactly 800 counts. An enemy kicked twice would be at 600 and drop out of the sum, so a
    // total of four proves four different targets.
    for (CBaseCharacter* e : enemies) kicked += e->GetBlood() == 800 ? 1 : 0;
    EXPECT_EQ(kicked, 4);
    EXPECT_EQ(behind->GetBlood(), 1000);
    app().advance(0.9);
    EXPECT_EQ(master->getParent(), nullptr) << "3.76 s in all";
    EXPECT_FALSE(CBaseEntity::m_pMilitary->contains(master.get()));
}


TEST_F(SpecialRoleTest, AMasterWithoutAKickCountStillKicksOnce) {
    const engine::RefPtr<GuoShuDaShi> master(role<GuoShuDaShi>(1009, 1000, S::SIDE_SOLDIER));
    EXPECT_EQ(master->GetKickCount(), 1);
    CBaseCharacter* a = spawn(2001, 1100);
    CBaseCharacter* b = spawn(2001, 1200);
    master->PlayActById(S::ACT_WALK);
    app().advance(2.0);
    EXPECT_EQ(master->GetKicksDone(), 1);
    // Either enemy may be the one kicked; the sum only demands that exactly one of them lost 200.
    EXPECT_EQ((a->GetBlood() == 800) + (b->GetBlood() == 800), 1);
}

}  // namespace
}  // namespace battletest
