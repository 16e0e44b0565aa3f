// The area and summoning skills: bounds, caps and exclusions, the shared air-strike pool, the
// moment the fire and the roar take hold, the support call's posts and the assault's charge.
#include "BattleFixture.h"

#include "view/map/Enemy.h"
#include "view/map/SKill_FeiTianShenWang.h"
#include "view/map/SKill_KongZhongDaJi.h"
#include "view/map/ScreenShakeEvent.h"
#include "view/map/Skill_QingQiuZhiYuan.h"
#include "view/map/Skill_RanShaoDan.h"
#include "view/map/Skill_TuJiDui.h"
#include "view/map/Skill_ZhanShenNuHou.h"
#include "view/scene/FightSceneEvent.h"

namespace battletest {
namespace {

using S = CBaseCharacter;

// Skills run against enemies whose places are chosen around the hero at 1000, often one unit
// inside or outside a bound. Times are checked just before and just after the moment a skill takes
// hold.
class SkillTest : public BattleFixture {
protected:
    void SetUp() override {
        sharedEffects();
        texture(90021, "e002_", 10, "effect/e002");
        texture(90041, "e004_bomb", 10, "effect/e004");
        texture(90051, "e005_fire", 4, "effect/e005");
        texture(90052, "e005_bullet", 4, "effect/e005");
        texture(90053, "e005_bomb", 8, "effect/e005");
        texture(90032, "e003_bomb", 7, "effect/e003");
        texture(90071, "e007_yanwu", 6, "effect/e007");
        texture(90091, "e009_luandou", 12, "effect/e009");
        texture(90112, "e011_fire", 4, "effect/e011");
        texture(90113, "e011_bomb", 9, "effect/e011");
        texture(18002, "p180_run", 8, "role/p180");
        standardArt(1);
        standardArt(201);
        // The art of unit 2003, which the skills treat as a building.
        character(203, {{1, {20101, 0}}}, 100, 1);
        unit(9001, {{{1, 1}, {3, 1000}, {5, 100}}});
        standardUnit(2001, 201, 1000, 100, 1000, 50);
        // Unit 2024 stands for the boss in these tests; its figures are those of the plain enemy,
        // so a difference in outcome comes from its kind.
        standardUnit(2024, 201, 1000, 100, 1000, 50);
        standardUnit(2003, 203);
        // The skill rows hold the figures the tests are worked out from, such as the sky net's
        // reach of 500 and its cap of 3.
        skill(10002, {{{4, 500}, {5, 3}}});
        skill(10003, {{{6, 1005}}, {{6, 1005}}});
        skill(10004, {{{3, 150}, {4, 100}}});
        skill(10005, {{{3, 15}, {4, 100}, {7, 3000}}});
        skill(10006, {{{4, 400}, {7, 2000}, {9, 30}}});
        skill(10007, {{{3, 1000}, {4, 2000}}});
        load();
        m_hero = spawn(9001, 1000, 320, S::SIDE_HERO);
    }
    Enemy* enemy(float x, int id = 2001) { return spawnAs<Enemy>(id, x); }
    // Triggers a skill as the battlefield does: into its running list, with the hero as caster.
    template <class Skill>
    Skill* use() {
        Skill* skill = Skill::create();
        // Saved before it is triggered, so that the skill is already in the running list when it
        // ends and takes itself out.
        field()->saveSkill(skill);
        skill->trigger(m_hero);
        return skill;
    }
    CBaseCharacter* m_hero = nullptr;
};

TEST_F(SkillTest, TheSkyNetCatchesUpToItsCapInListOrderAndKillsThemAfterPointEightSeconds) {
    // These four are within reach and come first in the list. If the net counted any of them
    // towards its cap, fewer of the three below would be caught.
    Enemy* boss = enemy(1100, 2024);
    Enemy* building = enemy(1100, 2003);
    Enemy* trapped = enemy(1100);
    trapped->SetCharState(S::STATE_TRAPPED);
    Enemy* hidden = enemy(1100);
    hidden->SetUntargetable(true);
    // A braced list is evaluated from left to right, so the enemies join in the order 1500, 1000,
    // 1200. The bounds 1000 and 1500 both count as inside. The fourth at 1300 is nearer than the
    // first but joined later, so the cap leaves it out.
    std::vector<Enemy*> caught = {enemy(1500), enemy(1000), enemy(1200)};
    Enemy* fourth = enemy(1300);
    Enemy* beyond = enemy(1501);
    use<SKill_FeiTianShenWang>();
    // The net holds its catch at once; the kill comes later.
    for (Enemy* e : caught) EXPECT_FLOAT_EQ(e->GetMoveSpeed(), 0);
    EXPECT_NE(fourth->GetMoveSpeed(), 0) << "the cap of three";
    app().advance(0.75);
    for (Enemy* e : caught) EXPECT_GT(e->GetBlood(), 0);
    app().advance(0.1);
    for (Enemy* e : caught) EXPECT_EQ(e->GetBlood(), 0);
    for (Enemy* e : {boss, building, trapped, hidden, fourth, beyond}) EXPECT_EQ(e->GetBlood(), 1000);
    EXPECT_TRUE(field()->running.empty());
}

TEST_F(SkillTest, ASkyNetThatCatchesNothingStillPlaysAndEnds) {
    use<SKill_FeiTianShenWang>();
    EXPECT_EQ(field()->running.size(), 1u);
    // The same 0.85 s as with a catch.
    app().advance(0.85);
    EXPECT_TRUE(field()->running.empty());
}

TEST_F(SkillTest, TheAirStrikePoolCarriesOverAndStopsTheBombingWhenSpent) {
    const engine::RefPtr<PostCounter> shakes = PostCounter::observe(ScreenShakeEvent::SCREEN_SHAKE);
    Enemy* a = enemy(1100);
    a->SetBlood(300);
    // Stands between the other two, so the bomb reaches it while the pool still has points to
    // give.
    Enemy* hidden = enemy(1150);
    hidden->SetUntargetable(true);
    Enemy* b = enemy(1200);
    b->SetBlood(300);
    Enemy* c = enemy(1300);
    c->SetBlood(600);
    const engine::RefPtr<SKill_KongZhongDaJi> strike(use<SKill_KongZhongDaJi>());
    app().advance(1.35);  // the approach, then the first bomb 0.3 s into the level flight
    EXPECT_EQ(shakes->count(), 0);
    app().advance(0.45);
    EXPECT_EQ(shakes->count(), 1);
    EXPECT_EQ(a->GetBlood(), 0);
    EXPECT_EQ(b->GetBlood(), 0);
    EXPECT_EQ(c->GetBlood(), 200);
    EXPECT_EQ(hidden->GetBlood(), 1000) << "the untargetable take nothing and cost nothing";
    // The pool starts at 1000. The first two take 300 each, which leaves 400 for the third: 600 -
    // 400 = 200. The pool is still charged the full 600 and ends at -200, and that marks it as
    // spent.
    EXPECT_EQ(strike->GetDamagePool(), -200);
    app().advance(2);
    EXPECT_LE(shakes->count(), 2) << "no bomb is dropped once the pool is spent";
    EXPECT_EQ(c->GetBlood(), 200);
}

TEST_F(SkillTest, SkillsThatKillSeveralEnemiesAtOnceSurviveTheirLeavingMidWalk) {
    // A reference to a running count, so it follows the removals below. The dead leave the enemy
    // list during the blow, while the skill is still going through that list.
    const int& removed = removeTheDead();
    // Four times 100 stays within the pool of 1000, so all of them die.
    for (float x : {1000.f, 1100.f, 1150.f, 1200.f}) enemy(x)->SetBlood(100);
    use<SKill_KongZhongDaJi>();
    app().advance(2.0);
    EXPECT_EQ(removed, 4);
    EXPECT_EQ(CBaseEntity::m_pEnemies->count(), 0u);
    // Three enemies, exactly the net's cap. The count goes on from before: 4 + 3 = 7, and then 9
    // after the assault.
    for (float x : {1000.f, 1100.f, 1150.f}) enemy(x)->SetBlood(10);
    use<SKill_FeiTianShenWang>();
    app().advance(0.9);
    EXPECT_EQ(removed, 7);
    for (float x : {1000.f, 1010.f}) enemy(x)->SetBlood(10);
    use<Skill_TuJiDui>();
    app().advance(1.5);
    EXPECT_EQ(removed, 9);
}

TEST_F(SkillTest, TheResultNotificationEndsTheAirStrikeAtOnce) {
    use<SKill_KongZhongDaJi>();
    app().advance(2);
    ASSERT_EQ(field()->running.size(), 1u);
    // Counted while the strike is under way, so that its parts on the map are included.
    const std::size_t children = map()->getChildrenCount();
    engine::NotificationCenter::getInstance().postNotification(SKill_KongZhongDaJi::SHOW_FIGHT_RESULT);
    EXPECT_TRUE(field()->running.empty());
    EXPECT_LT(map()->getChildrenCount(), children) << "plane, bombs and explosions gone";
    // Lets time pass after the strike is gone; anything of it that were still scheduled would run
    // now.
    app().advance(1);
}

TEST_F(SkillTest, TheFireBurnsAroundTheHerosPositionWhenItTakesHold) {
    // The hero walks from 1000 to 1500 before the fire: centre 1680, reach 100.
    Enemy* edge = enemy(1580);
    Enemy* inside = enemy(1700);
    Enemy* outside = enemy(1579);
    Enemy* oldCentre = enemy(1180);
    Enemy* hidden = enemy(1680);
    hidden->SetUntargetable(true);
    use<Skill_RanShaoDan>();
    // Moved after the trigger and before the fire takes hold, between 1.4 and 1.5 s.
    m_hero->setPositionX(1500);
    app().advance(1.4);
    EXPECT_FALSE(edge->GetDebuffFire().IsActive());
    app().advance(0.1);
    EXPECT_TRUE(edge->GetDebuffFire().IsActive());
    EXPECT_TRUE(inside->GetDebuffFire().IsActive());
    EXPECT_EQ(inside->GetDebuffFire().m_iValue, 15);
    for (Enemy* e : {outside, oldCentre, hidden}) EXPECT_FALSE(e->GetDebuffFire().IsActive());
    EXPECT_TRUE(field()->running.empty());
}

TEST_F(SkillTest, TheWarRoarWeakensAllButBuildingsAndNeverEndsItself) {
    Enemy* plain = enemy(1200);
    Enemy* boss = enemy(1300, 2024);
    Enemy* hidden = enemy(1400);
    hidden->SetUntargetable(true);
    Enemy* building = enemy(1200, 2003);
    Enemy* beyond = enemy(1401);
    // The reach is 400 from the hero at 1000, with 1400 still inside. Unlike the net, the roar
    // also takes in the boss and the untargetable.
    use<Skill_ZhanShenNuHou>();
    app().advance(1.1);
    // Attack 100 less 30 percent is 70.
    for (Enemy* e : {plain, boss, hidden}) EXPECT_EQ(e->GetAttackPoint(), 70);
    EXPECT_EQ(building->GetAttackPoint(), 100);
    EXPECT_EQ(beyond->GetAttackPoint(), 100);
    app().advance(5);
    EXPECT_EQ(field()->running.size(), 1u);
}

TEST_F(SkillTest, TheSupportCallAsksForTwoSoldiersBehindTheHeroButNotOffTheField) {
    const engine::RefPtr<PostCounter> calls = PostCounter::observe(FightSceneEvent::SOLDIER_CALL_BY_SKILL);
    struct Seen {
        int unit, level;
        float x, y;
    };
    std::vector<Seen> seen;
    // Serves only as the key under which the callback is registered. adopt takes over the
    // reference that new creates, without adding another.
    engine::RefPtr<engine::Ref> observer = engine::RefPtr<engine::Ref>::adopt(new engine::Ref());
    engine::NotificationCenter::getInstance().addObserver(
        observer.get(),
        [&seen](engine::Ref* object) {
            // The values are copied out while the notification is being delivered, so nothing is
            // read from the event afterwards.
            auto* e = static_cast<FightSceneEvent*>(object);
            seen.push_back({e->unitId, static_cast<engine::Integer*>(e->object)->getValue(), e->x, e->y});
        },
        FightSceneEvent::SOLDIER_CALL_BY_SKILL);
    // So near the left edge that there is little room behind the hero; the first post comes out at
    // 50.
    m_hero->setPositionX(150);
    use<Skill_QingQiuZhiYuan>();
    // Both calls are made during the trigger itself, as no frame has run yet.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].unit, 1005);
    EXPECT_EQ(seen[0].level, 1);
    EXPECT_FLOAT_EQ(seen[0].x, 50);
    EXPECT_FLOAT_EQ(seen[0].y, 280);
    EXPECT_FLOAT_EQ(seen[1].y, 200);
    app().advance(0.85);
    EXPECT_TRUE(field()->running.empty());
    // The callback writes to a local vector by reference, so it has to be removed before the test
    // returns.
    engine::NotificationCenter::getInstance().removeAllObservers(observer.get());
}

TEST_F(SkillTest, TheAssaultRunsFromTheLeftEdgeAndBrawlsAtTheFirstEnemyItReaches) {
    Enemy* first = enemy(600);  // far behind the hero: the squad still charges there
    Enemy* ahead = enemy(690);
    Enemy* far = enemy(1000);
    use<Skill_TuJiDui>();
    // After half a second the upper runner is near 40 + 375 = 415, still short of 600.
    app().advance(0.5);
    EXPECT_EQ(first->GetBlood(), 1000);
    app().advance(0.35);  // the upper runner from x 40 at 750 a second passes 600 after 0.75 s
    EXPECT_EQ(first->GetBlood(), 850);
    EXPECT_EQ(ahead->GetBlood(), 850) << "within 100 of the charge point";
    // The enemy at 1000 is far more than 100 from the charge point and keeps its health; the two
    // that were hit lose 150.
    EXPECT_EQ(far->GetBlood(), 1000);
    app().advance(1.0);
    EXPECT_TRUE(field()->running.empty()) << "12 frames of brawl";
}

TEST_F(SkillTest, TheBrawlHurtsBehindTheChargePointAsWellAsAhead) {
    // An enemy at the left edge meets the squad on its first check, with the upper runner near x 70.
    Enemy* behind = enemy(0);
    Enemy* ahead = enemy(150);
    Enemy* out = enemy(200);
    use<Skill_TuJiDui>();
    app().advance(0.1);
    // With the charge point near 70, the distances are 70 behind, 80 ahead and 130 for the one
    // that is spared.
    EXPECT_EQ(behind->GetBlood(), 850);
    EXPECT_EQ(ahead->GetBlood(), 850);
    EXPECT_EQ(out->GetBlood(), 1000);
}

TEST_F(SkillTest, AnAssaultThatMeetsNobodyEndsWhenItsRunnersArrive) {
    use<Skill_TuJiDui>();
    // At 750 a second from 40 the upper runner is past 5000 by now and still on its way; the end
    // comes within the next 0.15 s.
    app().advance(6.7);
    EXPECT_EQ(field()->running.size(), 1u);
    app().advance(0.15);
    EXPECT_TRUE(field()->running.empty());
}

// A pack whose assault has runners but no brawl animation.
class SkillWithoutBrawlTest : public BattleFixture {};

// Only the texture row of the brawl is left out here. The charge still has to deal its damage, but
// there is no animation whose end could finish the skill.
TEST_F(SkillWithoutBrawlTest, AnAssaultWithoutItsBrawlAnimationEndsAtTheCharge) {
    texture(90071, "e007_yanwu", 6, "effect/e007");
    texture(18002, "p180_run", 8, "role/p180");
    standardArt(1);
    standardArt(201);
    unit(9001, {{{1, 1}, {3, 1000}, {5, 100}}});
    standardUnit(2001, 201);
    skill(10004, {{{3, 150}, {4, 100}}});
    load();
    CBaseCharacter* hero = spawn(9001, 1000, 320, S::SIDE_HERO);
    CBaseCharacter* target = spawn(2001, 300);
    Skill_TuJiDui* assault = Skill_TuJiDui::create();
    field()->saveSkill(assault);
    assault->trigger(hero);
    // The runner covers the 260 from 40 to 300 in about 0.35 s, so the charge has happened by now.
    app().advance(0.5);
    EXPECT_EQ(target->GetBlood(), 850);
    EXPECT_TRUE(field()->running.empty()) << "nothing to wait for";
}

}  // namespace
}  // namespace battletest
