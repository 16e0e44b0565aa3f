// The hero: automatic targets within 400, close or distant attack, "selfBeHurt" with its flags,
// and the skill act that releases exactly one burst shot 0.4 s later.
#include "BattleFixture.h"

#include "support/TestPictures.h"
#include "view/map/CMainPlayer.h"
#include "view/map/Enemy.h"
#include "view/map/MainPlayerHurtEvent.h"
#include "view/map/Skill_BaoLieJian.h"

namespace battletest {
namespace {

using S = CBaseCharacter;

// Places one hero at (1000, 320) and enemies along x, then calls checkTarget(), beHurt() or
// useSkill() and reads the hero's target, act, state and reports. Skill timing is judged by
// field()->saved, which goes up when a burst is released, and by field()->running, which holds a
// burst until it unregisters. Art, characters, units and skills are set up before load(), and the
// hero is spawned after it.
class CMainPlayerTest : public BattleFixture {
protected:
    void SetUp() override {
        sharedEffects();
        standardArt(1, 6);
        texture(107, "p001_attack2", 6, "role/p001_");
        texture(108, "p001_skill", 8, "role/p001_");
        texture(109, "p001_skillshort", 3, "role/p001_");
        // The three characters differ only in act 8, the skill act: eight frames, three frames, or
        // none at all. Units 9001 to 9003 use them in that order.
        character(1, {{1, {101, 0}}, {2, {102, 0}}, {3, {103, 0}}, {4, {104, 0}}, {7, {107, 0}}, {8, {108, 0}}});
        character(2, {{1, {101, 0}}, {2, {102, 0}}, {3, {103, 0}}, {4, {104, 0}}, {7, {107, 0}}, {8, {109, 0}}});
        character(3, {{1, {101, 0}}, {2, {102, 0}}, {3, {103, 0}}, {4, {104, 0}}, {7, {107, 0}}});
        standardArt(201);
        texture(90011, "e001_fire", 8, "effect/e001");
        texture(90012, "e001_bomb", 9, "effect/e001");
        app().resources().write("effect/baoLieJian_bullet.png", testsupport::pngBytes(80, 20));
        unit(9001, {{{1, 1}, {3, 700}, {5, 100}, {6, 1000}, {7, 200}, {8, 120}, {13, 12001}}});
        unit(9002, {{{1, 2}, {3, 700}, {5, 100}, {6, 1000}, {7, 200}, {8, 120}}});
        unit(9003, {{{1, 3}, {3, 700}, {5, 100}, {6, 1000}, {7, 200}, {8, 120}}});
        skill(12001, {{{4, 100}, {8, 5}}});  // a skill that would make the hero heal if kept
        skill(10001, {{{3, 200}, {4, 500}}});
        standardUnit(2001, 201, 1000, 100, 1000, 0, 120);
        load();
        m_hero = spawnAs<CMainPlayer>(9001, 1000, 320, S::SIDE_HERO);
        // Divides the close attack from the distant one: an enemy at 1120 is struck at close
        // range, one at 1300 from afar.
        m_hero->SetAttackRange(120);
    }
    Enemy* enemy(float x) { return spawnAs<Enemy>(2001, x); }
    CMainPlayer* m_hero = nullptr;
};

TEST_F(CMainPlayerTest, TheHeroDealsPlainSingleDamageWhateverItsRowSays) {
    EXPECT_EQ(m_hero->m_iHitKind, CAttackParams::HIT_DAMAGE);
    EXPECT_EQ(m_hero->m_iAreaMode, CAttackParams::AREA_SINGLE);
    EXPECT_EQ(m_hero->m_iDamage, 100);
    EXPECT_EQ(m_hero->GetSide(), S::SIDE_HERO);
}

TEST_F(CMainPlayerTest, TheHeroTakesUpTheNearestEnemyAheadWithinItsReach) {
    struct Case {
        float at;
        int act;  // 0: no target
    };
    // Both limits count as inside: 1400 is exactly 400 ahead and 1120 exactly 120. An enemy at the
    // hero's own x still counts as ahead, while at 999 it is behind and ignored.
    const Case cases[] = {{1401, 0}, {1400, S::ACT_ATTACK2}, {1300, S::ACT_ATTACK2}, {1100, S::ACT_ATTACK},
                          {1120, S::ACT_ATTACK}, {1000, S::ACT_ATTACK}, {999, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Enemy* e = enemy(c.at);
        m_hero->checkTarget();
        EXPECT_EQ(m_hero->GetAttackTarget(), c.act ? e : nullptr);
        if (c.act) {
            EXPECT_EQ(m_hero->GetActId(), c.act);
        }
        // Resets target, act and list, or the enemy of this row could still be found in the next.
        m_hero->giveUpTarget();
        m_hero->PlayActById(S::ACT_IDLE);
        CBaseEntity::RemoveEnemy(e);
    }
}

TEST_F(CMainPlayerTest, ATargetThatFallsBehindIsReplacedByTheNearestAhead) {
    Enemy* behind = enemy(1050);
    m_hero->checkTarget();
    ASSERT_EQ(m_hero->GetAttackTarget(), behind);
    m_hero->onAttackCD();
    Enemy* ahead = enemy(1200);
    // Stands at the same x as the one before it; a search that also accepted equal distances would
    // end on this later entry.
    Enemy* tie = enemy(1200);
    behind->setPositionX(900);
    m_hero->checkTarget();
    EXPECT_EQ(m_hero->GetAttackTarget(), ahead) << "the earlier of two at equal x";
    EXPECT_NE(m_hero->GetAttackTarget(), tie);
}

TEST_F(CMainPlayerTest, SelfBeHurtCarriesTheBloodAndWhetherItFell) {
    const engine::RefPtr<PostCounter> reports = PostCounter::observe(MainPlayerHurtEvent::SELF_BE_HURT);
    struct Case {
        int amount;
        float blood;
        bool dropped;
    };
    // Traced from 700: 0 leaves 700, 350 leaves 350, -50 heals to 400, and 0 leaves 400. The flag
    // is about this one change, so the last row is not a drop although the blood is below the
    // maximum.
    const Case cases[] = {{0, 700, false}, {350, 350, true}, {-50, 400, false}, {0, 400, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        m_hero->beHurt(cases[i].amount);
        ASSERT_EQ(reports->count(), static_cast<int>(i) + 1);
        auto* event = static_cast<MainPlayerHurtEvent*>(reports->objects[i].get());
        EXPECT_FLOAT_EQ(event->m_fBlood, cases[i].blood);
        EXPECT_FLOAT_EQ(event->m_fTotalBlood, 700);
        EXPECT_EQ(event->m_bDropped != 0, cases[i].dropped) << i;
    }
    // This blow makes the fifth report; the 5 that follows hits a hero at zero and posts nothing,
    // and fullBlood() brings the hero back to 700 with the sixth.
    m_hero->beHurt(10000);
    m_hero->beHurt(5);
    EXPECT_EQ(reports->count(), 5) << "a fallen hero reports nothing more";
    m_hero->fullBlood();
    EXPECT_EQ(m_hero->GetBlood(), 700);
    ASSERT_EQ(reports->count(), 6);
    EXPECT_FLOAT_EQ(static_cast<MainPlayerHurtEvent*>(reports->objects[5].get())->m_fBlood, 700);
}

TEST_F(CMainPlayerTest, AHitPlaysTheHurtActOnlyWhenTheHeroIsFree) {
    struct Case {
        S::CharState state;
        bool hurt;
    };
    for (const Case c : {Case{S::STATE_IDLE, true}, Case{S::STATE_MOVE, false}, Case{S::STATE_ATTACK, false},
                         Case{S::STATE_SKILL, false}}) {
        m_hero->SetCharState(c.state);
        m_hero->beHurt(1);
        EXPECT_EQ(m_hero->GetCharState() == S::STATE_HURT, c.hurt) << c.state;
    }
}

TEST_F(CMainPlayerTest, TheSkillActReleasesOneBurstAfterPointFourSecondsAndHoldsTheHeroStill) {
    m_hero->useSkill();
    EXPECT_EQ(m_hero->GetCharState(), S::STATE_SKILL);
    m_hero->MoveToDest(2000, 320);
    m_hero->giveUpTarget();
    EXPECT_EQ(m_hero->GetCharState(), S::STATE_SKILL);
    // Stops just short of the 0.4 s release; the next 0.05 s reach 0.43 s and cross it.
    app().advance(0.38);
    EXPECT_EQ(field()->saved, 0);
    app().advance(0.05);
    EXPECT_EQ(field()->saved, 1);
    EXPECT_EQ(m_hero->GetCharState(), S::STATE_IDLE);
    EXPECT_FLOAT_EQ(m_hero->getPositionX(), 1000) << "the walk asked for during the skill never started";
    app().advance(1.5);
    EXPECT_EQ(field()->saved, 1);
}

TEST_F(CMainPlayerTest, TargetingNeverCancelsASkillsReleaseHoweverShortItsAct) {
    struct Case {
        int unit;
        const char* act;
    };
    const Case cases[] = {{9001, "eight frames"}, {9002, "three frames"}, {9003, "no skill act"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        CMainPlayer* hero = spawnAs<CMainPlayer>(c.unit, 1000, 320, S::SIDE_HERO);
        Enemy* ahead = enemy(1200);
        const int before = field()->saved;
        hero->useSkill();
        // The 36 frames run past the 0.4 s release. Targeting is called in each of them with an
        // enemy 200 ahead, so an attack act that replaced the skill act could lose the release;
        // even a hero without a skill act has to make it.
        for (int frame = 0; frame < 36; ++frame) {  // 0.6 s of the battlefield's step
            hero->Update(0);
            hero->checkTarget();
            app().step();
        }
        EXPECT_EQ(field()->saved, before + 1);
        EXPECT_EQ(hero->GetAttackTarget(), ahead) << "and then it fights";
        CBaseEntity::RemoveEnemy(ahead);
        CBaseEntity::RemoveMilitary(hero);
    }
}

TEST_F(CMainPlayerTest, TheBurstHurtsEnemiesFromTheHeroToItsReachAndBlinksOnlySurvivors) {
    struct Case {
        float x;
        int blood;
        int after;
    };
    // Hero at 1000, reach 500, damage 200.
    const Case cases[] = {{1000, 1000, 800}, {1500, 1000, 800}, {999, 1000, 1000}, {1501, 1000, 1000},
                          {1200, 200, 0}, {1300, 201, 1}};
    // Filled in the order of cases, so enemies[4] is the one with 200 blood that falls and
    // enemies[5] the one with 201 that lives.
    std::vector<Enemy*> enemies;
    for (const Case& c : cases) {
        enemies.push_back(enemy(c.x));
        enemies.back()->SetBlood(c.blood);
    }
    // Well within reach at 1100, so only the untargetable flag can spare it.
    Enemy* hidden = enemy(1100);
    hidden->SetUntargetable(true);
    const engine::RefPtr<Skill_BaoLieJian> burst(Skill_BaoLieJian::create());
    burst->trigger(m_hero);
    EXPECT_EQ(field()->running.size(), 1u);
    app().advance(0.17);  // the bullet's 0.15 s flight and the bomb
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(enemies[i]->GetBlood(), cases[i].after) << cases[i].x;
    EXPECT_EQ(hidden->GetBlood(), 1000);
    EXPECT_EQ(enemies[5]->numberOfRunningActions(), 1u) << "the survivor blinks";
    EXPECT_EQ(enemies[4]->numberOfRunningActions(), 0u) << "the fallen does not";
    app().advance(0.63);
    EXPECT_EQ(field()->running.size(), 1u) << "0.8 s in";
    app().advance(0.1);
    EXPECT_TRUE(field()->running.empty()) << "unregistered 0.87 s after the trigger";
}

TEST_F(CMainPlayerTest, ABurstThatKillsSeveralEnemiesWalksOnWhileTheyLeave) {
    // Units leave the enemy list as they die, while the burst is still going through it. A walk by
    // index over the live list would skip the neighbour of a removed unit: with 1000 gone, 1100
    // moves into its place and is passed over. The counter is taken by reference, so it can be
    // read after the burst.
    const int& removed = removeTheDead();
    for (float x : {1000.f, 1100.f, 1200.f, 1300.f}) enemy(x)->SetBlood(50);
    Enemy* survivor = enemy(1250);
    Skill_BaoLieJian::create()->trigger(m_hero);
    app().advance(0.2);
    EXPECT_EQ(removed, 4);
    EXPECT_EQ(CBaseEntity::m_pEnemies->count(), 1u);
    EXPECT_EQ(survivor->GetBlood(), 800);
}

}  // namespace
}  // namespace battletest
