// A whole skirmish run headless twice from one seed: soldiers, shooters, a brancher and the hero
// against enemies, with deaths taking units off the field as the battlefield does. Both runs end
// in the same state, frame for frame; another seed changes the course of it.
#include "BattleFixture.h"

#include "view/map/BattleContext.h"
#include "view/map/CMainPlayer.h"
#include "view/map/CSoldier.h"
#include "view/map/CharacterDeadEvent.h"
#include "view/map/Enemy.h"

#include <sstream>

namespace battletest {
namespace {

using S = CBaseCharacter;

// Plays one skirmish from start to finish and turns it into text, so that two runs can be compared
// as strings. SetUp() loads units, art and bullets; run() resets the entity lists, starts a battle
// with its seed, spawns both sides and steps the frames. Deaths are written as they happen, the
// units left standing at the end.
class BattleReplayTest : public BattleFixture {
protected:
    void SetUp() override {
        sharedEffects();
        standardArt(1, 6, 101);
        event(101, {{"type", 1}, {"delay", 3}});
        standardArt(201, 8, 20131);
        event(20131, {{"type", 1}, {"delay", 4}});
        standardArt(202, 8, 20231);
        // A roll of 60 gets past the threshold 50 and takes event 20232 with delay 2; a roll of 30
        // takes 20233 with delay 6. Both branches name the same animation, so the roll shows in
        // the timing alone.
        event(20231, {{"type", 7}, {"p1", 20232}, {"p2", 20233}}, {{"t1", "p202_attack"}, {"t2", "p202_attack"}, {"t6", "50,0,0,0"}});
        event(20232, {{"type", 1}, {"delay", 2}});
        event(20233, {{"type", 1}, {"delay", 6}});
        texture(20221, "p202_bullet", 4, "role/p202_");
        unit(9001, {{{1, 1}, {3, 3000}, {5, 60}, {6, 600}, {7, 0}, {8, 120}}});
        standardUnit(1001, 201, 400, 30, 700, 60, 80);
        standardUnit(1002, 202, 300, 25, 900, 50, 300);
        bullet({{"shooter", 1002}, {"kind", 1}, {"speed", 600}, {"projectile", 20221}});
        standardUnit(2001, 201, 400, 30, 700, 60, 80);
        standardUnit(2002, 202, 300, 25, 900, 50, 300);
        bullet({{"shooter", 2002}, {"kind", 0}, {"speed", 900}, {"projectile", 20221}});
        load();
    }

    // Runs the skirmish for `frames` and describes how it ended.
    std::string run(uint64_t seed, int frames) {
        CBaseEntity::DestroyAllSet();
        BattleContext::Get().BeginBattle(seed);
        engine::RefPtr<engine::Ref> handler = engine::RefPtr<engine::Ref>::adopt(new engine::Ref());
        std::ostringstream trace;
        int frame = 0;
        // The callback holds `trace` and `frame` by reference. Both are locals of this call, so
        // the observer has to be removed before run() returns.
        engine::NotificationCenter::getInstance().addObserver(
            handler.get(),
            [&trace, &frame](engine::Ref* object) {
                CBaseCharacter* dead = static_cast<CharacterDeadEvent*>(object)->m_pCharacter;
                // The frame number makes a death that comes one frame later a different text.
                trace << "dead " << dead->GetUnitID() << "@" << frame << " ";
                if (dead->GetSide() == S::SIDE_ENEMY) CBaseEntity::removeEnemyFromList(dead);
                else CBaseEntity::removeMilitaryFromList(dead);
                dead->removeFromParent();
            },
            CharacterDeadEvent::SOME_ONE_DEAD);
        // The hero has to be spawned before the soldiers: the frame loop treats index 0 of the
        // military list as the CMainPlayer.
        spawnAs<CMainPlayer>(9001, 700, 320, S::SIDE_HERO);
        for (int i = 0; i < 6; ++i) {
            spawnAs<CSoldier>(i % 2 ? 1002 : 1001, 450 + 40.f * static_cast<float>(i), 200 + 40.f * static_cast<float>(i % 5),
                              S::SIDE_SOLDIER);
            spawnAs<Enemy>(i % 2 ? 2002 : 2001, 1300 + 60.f * static_cast<float>(i), 200 + 40.f * static_cast<float>(i % 5));
        }
        for (frame = 0; frame < frames; ++frame) {
            // Updates go over a snapshot because a unit may die during one, and the death handler
            // then takes it off the live list.
            for (const auto& e : CBaseEntity::m_pEnemies->snapshot()) static_cast<S*>(e.get())->Update(0);
            const auto military = CBaseEntity::m_pMilitary->snapshot();
            for (std::size_t i = 1; i < military.size(); ++i) static_cast<S*>(military[i].get())->Update(0);
            if (!military.empty()) static_cast<CMainPlayer*>(military[0].get())->checkTarget();
            app().step(1);
        }
        for (engine::Array* list : {CBaseEntity::m_pMilitary.get(), CBaseEntity::m_pEnemies.get()}) {
            for (engine::Ref* member : *list) {
                auto* unit = static_cast<S*>(member);
                // The stream keeps six significant digits by default, so 1234.5678 is written as
                // 1234.57.
                trace << unit->GetUnitID() << ":" << unit->getPositionX() << "," << unit->getPositionY() << ","
                      << unit->GetBlood() << "," << unit->GetCharState() << " ";
            }
        }
        engine::NotificationCenter::getInstance().removeAllObservers(handler.get());
        return trace.str();
    }
};

TEST_F(BattleReplayTest, OneSeedReplaysTheSkirmishExactlyAndAnotherChangesIt) {
    const std::string first = run(11, 900);
    // Without a death the comparison below would prove little: two runs in which nobody met would
    // match as well.
    EXPECT_NE(first.find("dead"), std::string::npos) << "the two sides met and fought: " << first;
    EXPECT_EQ(run(11, 900), first);
    EXPECT_NE(run(12, 900), first);
}

}  // namespace
}  // namespace battletest
