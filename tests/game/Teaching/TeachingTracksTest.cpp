// The three tutorial tracks played as a new player would, on plain layers standing in for the
// town, the pre-battle scene and the battle, with the router's questions asked as those screens
// ask them; the saves at the fixed points are read back from the file.
#include "TeachingFixture.h"

#include "engine/Containers.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "view/Teaching/TeachingEvent.h"
#include "view/Teaching/TeachingFightScene.h"
#include "view/Teaching/TeachingPrewarScene.h"
#include "view/Teaching/TeachingTownScene.h"
#include "view/map/BattleContext.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/ui/FightUILayer.h"
#include "vo/SelectionEntries.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <vector>

using teachingtest::TeachingFixture;

namespace {

// Adds an observer to the tutorial fixture that keeps the value of each town event in order of
// arrival, and helpers that put the router's veto questions and return the answer.
class TeachingTracks : public TeachingFixture {
protected:
    void SetUp() override {
        TeachingFixture::SetUp();
        listener = engine::Node::create();
        engine::NotificationCenter::getInstance().addObserver(
            listener.get(),
            [this](engine::Ref* object) {
                // Objects of another type posted under the same name are skipped, so townValues
                // holds tutorial events only.
                if (auto* event = dynamic_cast<TeachingEvent*>(object)) townValues.push_back(event->value);
            },
            TeachingEvent::TEACHING_TOWN_SCENE);
    }
    void TearDown() override {
        // The callback captures this fixture and the notification centre outlives it, so the
        // observer has to go before the fixture does.
        engine::NotificationCenter::getInstance().removeAllObservers(listener.get());
        TeachingFixture::TearDown();
    }
    TeachingTownScene* town() const { return router()->GetTownOverlay(); }
    // Needs a live town overlay: the button is looked up anew at each call and tapped at its
    // centre in world coordinates.
    void tapFrameButton() { app.tap(testsupport::HeadlessApp::worldCenter(town()->GetFrameButton())); }
    bool warVeto(int code) {
        // Starts as true so that a false answer proves the router wrote to it. A router that left
        // the argument alone would read as a veto. The two helpers below do the same.
        bool veto = true;
        router()->OnTownSceneWarSelect(code, veto);
        return veto;
    }
    bool barracksVeto(int code) {
        bool veto = true;
        router()->OnTownSceneBarracksSelectPannel(code, veto);
        return veto;
    }
    bool continueVeto(int code) {
        bool veto = true;
        router()->OnContinued(code, veto);
        return veto;
    }

    std::vector<int> townValues;
    engine::RefPtr<engine::Node> listener;
};

// Walks one record through all three tracks without resetting it, so each block depends on the
// steps the one before it left. The expected saves read town/pre-battle/battle: 5/1/1 after the
// attack, 5/3/1 after the skill pick, 5/3/9 after the win and 11/3/9 at the end.
TEST_F(TeachingTracks, ANewPlayerIsLedThroughTheTownThePrebattleSceneAndTheFirstUpgrade) {
    // Town steps 1-4.
    ASSERT_TRUE(router()->TriggerTownSceneStartTutorial(layer.get()));
    ASSERT_NE(town(), nullptr);
    EXPECT_EQ(record()->GetCurTownSceneStep(), 1);
    EXPECT_NE(town()->GetBackdrop(), nullptr) << "step 1 darkens the town";
    app.tap({512, 400});
    EXPECT_EQ(record()->GetCurTownSceneStep(), 2);
    // The same tap that ended step 1 must do nothing here, because step 2 ends only through the
    // frame button.
    app.tap({512, 400});
    EXPECT_EQ(record()->GetCurTownSceneStep(), 2) << "step 2 waits for the start button";
    tapFrameButton();
    ASSERT_EQ(townValues, std::vector<int>{0}) << "the first pass of step 2 carries 0: the war board opens";
    EXPECT_EQ(record()->GetCurTownSceneStep(), 3);
    // Opening the board's lesson attaches to step 3 and does not move it; picking the first card
    // does.
    EXPECT_TRUE(router()->TriggerTownSceneWarSelectPannelTutorial(layer.get()));
    EXPECT_EQ(record()->GetCurTownSceneStep(), 3);
    EXPECT_TRUE(warVeto(CTeachingMgr::WarSelect_BackToTown));
    EXPECT_TRUE(warVeto(CTeachingMgr::WarSelect_CardWithMap));
    EXPECT_FALSE(warVeto(CTeachingMgr::WarSelect_FirstCard));
    EXPECT_EQ(record()->GetCurTownSceneStep(), 4);
    EXPECT_EQ(town()->GetBackdrop(), nullptr) << "step 4 waits for the level's point";
    // The level's position arrives as a boxed point by notification. Until it comes, step 4 has no
    // place to light and so shows no backdrop.
    engine::NotificationCenter::getInstance().postNotification(TeachingTownScene::kFirstLevelPoint,
                                                               engine::Boxed<engine::Vec2>::create({300, 200}));
    ASSERT_NE(town()->GetBackdrop(), nullptr);
    EXPECT_EQ(town()->GetBackdrop()->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_FALSE(warVeto(CTeachingMgr::WarSelect_FirstCard)) << "code 1 does nothing at step 4";
    EXPECT_EQ(record()->GetCurTownSceneStep(), 4);
    // Steps 1 to 4 are held in memory only. The attack is the first action of this walk that
    // writes the file.
    EXPECT_EQ(savedSteps(), "no file");
    EXPECT_FALSE(warVeto(CTeachingMgr::WarSelect_Attack));
    EXPECT_EQ(record()->GetCurTownSceneStep(), 5);
    EXPECT_EQ(savedSteps(), "5/1/1");

    // Pre-battle steps 1-2.
    ASSERT_TRUE(router()->TriggerPrewarSceneStartTutorial(layer.get()));
    TeachingPrewarScene* prewar = router()->GetPrewarOverlay();
    ASSERT_NE(prewar, nullptr);
    // Starts as false, so the true expected below has to come from the router. The later call
    // reuses the variable while it is still true, which proves the false answer in the same way.
    bool back = false;
    router()->OnPrewarSceneBack(back);
    EXPECT_TRUE(back);
    EXPECT_TRUE(continueVeto(CTeachingMgr::Prewar_Soldier)) << "continue waits for a soldier";
    router()->OnSelected(CTeachingMgr::Prewar_Skill);
    EXPECT_EQ(record()->GetCurPrewarSceneStep(), 1) << "a skill pick is not this step's";
    router()->OnSelected(CTeachingMgr::Prewar_Soldier);
    EXPECT_EQ(record()->GetCurPrewarSceneStep(), 2);
    router()->OnSelected(CTeachingMgr::Prewar_Soldier);
    EXPECT_EQ(record()->GetCurPrewarSceneStep(), 2) << "a second soldier changes nothing";
    // The code names the page being left: the soldier page opens once a soldier is picked, while
    // the skill page still holds until a skill is.
    EXPECT_FALSE(continueVeto(CTeachingMgr::Prewar_Soldier));
    EXPECT_TRUE(prewar->GetSpotlight(2)->isVisible());
    EXPECT_TRUE(continueVeto(CTeachingMgr::Prewar_Skill));
    // Moving from pre-battle step 1 to 2 is not saved; the file changes only when the skill pick
    // ends the track at step 3.
    EXPECT_EQ(savedSteps(), "5/1/1");
    router()->OnSelected(CTeachingMgr::Prewar_Skill);
    EXPECT_EQ(record()->GetCurPrewarSceneStep(), 3);
    EXPECT_EQ(savedSteps(), "5/3/1");
    EXPECT_FALSE(continueVeto(CTeachingMgr::Prewar_Skill));
    router()->OnPrewarSceneBack(back);
    EXPECT_FALSE(back);

    // The battle track, won (its steps are played in their own tests).
    record()->GotoFightingSceneStep(8);
    ASSERT_TRUE(router()->TriggerFightSceneStartTutorial(layer.get()));
    router()->OnNotifyGameOver(true);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 9);
    EXPECT_EQ(savedSteps(), "5/3/9");

    // Back in the town: steps 5-10 and the first upgrade.
    ASSERT_TRUE(router()->TriggerTownSceneStartTutorial(layer.get()));
    EXPECT_EQ(record()->GetCurTownSceneStep(), 5);
    app.tap({512, 400});
    EXPECT_EQ(record()->GetCurTownSceneStep(), 6);
    tapFrameButton();
    EXPECT_EQ(record()->GetCurTownSceneStep(), 7) << "step 6 ends before it asks for the barracks";
    // The second pass through a frame button carries 6, the step it was pressed at, although the
    // record already stands at 7 by then.
    ASSERT_EQ(townValues, (std::vector<int>{0, 6}));
    router()->TriggerTownSceneBarracksSelectPannelDisableScroll();
    EXPECT_TRUE(router()->TriggerTownSceneBarracksSelectPannelTutorial(layer.get()));
    EXPECT_EQ(record()->GetCurTownSceneStepState(), 1) << "counted once, by the jump into it";
    EXPECT_TRUE(barracksVeto(CTeachingMgr::Barracks_LevelUp)) << "no upgrade before the cards turn";
    EXPECT_FALSE(barracksVeto(CTeachingMgr::Barracks_TouchCard));
    // Turning the cards to the back ends step 7 and turning them to the front ends step 8, so the
    // two turns must come in this order.
    EXPECT_FALSE(barracksVeto(CTeachingMgr::Barracks_TurnToBack));
    EXPECT_EQ(record()->GetCurTownSceneStep(), 8);
    EXPECT_FALSE(barracksVeto(CTeachingMgr::Barracks_TurnToFront));
    EXPECT_EQ(record()->GetCurTownSceneStep(), 9);
    EXPECT_TRUE(barracksVeto(CTeachingMgr::Barracks_TouchCard)) << "the cards hold still at step 9";
    // The upgrade that is let through also moves the record to step 10, so a second one is vetoed
    // at once.
    EXPECT_FALSE(barracksVeto(CTeachingMgr::Barracks_LevelUp)) << "the upgrade goes on";
    EXPECT_EQ(record()->GetCurTownSceneStep(), 10);
    EXPECT_TRUE(barracksVeto(CTeachingMgr::Barracks_LevelUp));
    // The upgrade itself leaves the file as it was; the tap that closes step 10 writes town step
    // 11.
    EXPECT_EQ(savedSteps(), "5/3/9");
    app.tap({512, 400});
    EXPECT_EQ(record()->GetCurTownSceneStep(), 11);
    EXPECT_EQ(savedSteps(), "11/3/9");
    EXPECT_FALSE(router()->IsTownSceneTutorialProgress());
    EXPECT_FALSE(town()->GetMenu()->isVisible()) << "the town takes its taps back";
    EXPECT_EQ(town()->GetBackdrop(), nullptr);
}

// Each row jumps to a step, asks one question and expects the answer with the step unmoved. War
// codes 3, 4 and 5 are vetoed at steps 3 and 4, while code 3 passes at 2, 5 and 11. Barracks code
// 4 is vetoed at 7, 8 and 10 but passes at 6 and 11.
TEST_F(TeachingTracks, TheRouterAsksOnlyAtTheStepsThatWaitForTheAction) {
    struct Case {
        int step;
        int code;
        bool war;  // else barracks
        bool veto;
    } cases[] = {
        {3, 3, true, true},  {3, 4, true, true},  {3, 5, true, true},   {4, 3, true, true},  {4, 4, true, true},
        {4, 5, true, true},  {5, 3, true, false}, {2, 3, true, false},  {11, 3, true, false},
        {9, 1, false, true}, {7, 1, false, false}, {7, 4, false, true}, {8, 4, false, true}, {10, 4, false, true},
        {6, 4, false, false}, {11, 4, false, false},
    };
    // One overlay serves all the rows. It has to exist, since without one the router vetoes
    // nothing and the true rows would fail.
    router()->TriggerTownSceneStartTutorial(layer.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " code " << c.code);
        record()->GotoTownSceneStep(c.step);
        EXPECT_EQ(c.war ? warVeto(c.code) : barracksVeto(c.code), c.veto);
        EXPECT_EQ(record()->GetCurTownSceneStep(), c.step) << "no step moved";
    }
}

// The battle step is still 1 here, as after a loss, so step 5 has nothing to show yet. The hidden
// menu matters as much as the missing backdrop: a visible one would swallow the town's taps.
TEST_F(TeachingTracks, AtTownStepFiveAfterALostBattleTheOverlayWaits) {
    record()->GotoTownSceneStep(5);
    ASSERT_TRUE(router()->TriggerTownSceneStartTutorial(layer.get()));
    ASSERT_NE(town(), nullptr);
    EXPECT_EQ(town()->GetBackdrop(), nullptr);
    EXPECT_FALSE(town()->GetMenu()->isVisible()) << "the town's taps pass";
}

TEST_F(TeachingTracks, WithoutARecordNothingIsInProgressAndNothingIsVetoed) {
    record()->Fini();
    EXPECT_FALSE(router()->IsTownSceneTutorialProgress());
    EXPECT_FALSE(router()->IsPrewarSceneTutorialProgress());
    EXPECT_FALSE(router()->IsFightingSceneTutorialProgress());
    // The true result does not mean that an overlay was made. Without a record the call reports
    // success and leaves the town overlay null, whereas the war-select call below reports false.
    EXPECT_TRUE(router()->TriggerTownSceneStartTutorial(layer.get()));
    EXPECT_EQ(town(), nullptr);
    EXPECT_FALSE(router()->TriggerTownSceneWarSelectPannelTutorial(layer.get()));
    EXPECT_FALSE(warVeto(CTeachingMgr::WarSelect_BackToTown));
    EXPECT_FALSE(barracksVeto(CTeachingMgr::Barracks_LevelUp));
    EXPECT_FALSE(continueVeto(CTeachingMgr::Prewar_Soldier));
}

TEST_F(TeachingTracks, AnOverlayGoesWithItsScreenAndTheRouterForgetsIt) {
    ASSERT_TRUE(router()->TriggerTownSceneStartTutorial(layer.get()));
    ASSERT_NE(town(), nullptr);
    app.director().replaceScene(engine::Scene::create());
    // The fixture's own reference would keep the layer, and the overlay on it, alive after the
    // scene is replaced. It is dropped before the frames that carry out the change.
    layer = nullptr;
    app.step(3);
    EXPECT_EQ(town(), nullptr);
    record()->GotoTownSceneStep(3);
    EXPECT_FALSE(warVeto(CTeachingMgr::WarSelect_FirstCard));
    EXPECT_EQ(record()->GetCurTownSceneStep(), 3) << "no overlay, nothing moves";
    // A missing layer gives false and raises the assert box, which is the last message checked
    // below.
    EXPECT_FALSE(router()->TriggerTownSceneWarSelectPannelTutorial(nullptr));
    ASSERT_FALSE(app.messageBoxes().empty());
    EXPECT_EQ(app.messageBoxes().back().title, "Assert error");
}

// ---- The battle track ----

class BattleTrack : public TeachingTracks {
protected:
    // The entity sets are static and shared by the whole process, so they are emptied before this
    // test's hero joins them. The pause flag lives in a singleton and is cleared for the same
    // reason.
    void SetUp() override {
        TeachingTracks::SetUp();
        CBaseEntity::ResetAllSet();
        hero = CBaseCharacter::create();
        hero->SetBlood(100);
        hero->setPosition(100, 200);
        layer->addChild(hero.get());
        // Being on the layer is not enough: the lessons work with the entity sets, so the hero has
        // to be entered in the military one.
        CBaseEntity::AddMilitary(hero.get());
        GameModel::GetInstance()->SetPause(false);
        AddHud();
    }
    void TearDown() override {
        // The sets are emptied while the fixture still holds the hero, and the model's chosen
        // entries are cleared so that the next test starts without them.
        CBaseEntity::DestroyAllSet();
        hero = nullptr;
        GameModel::GetInstance()->ClearSoliderAndSkillSelItem();
        TeachingTracks::TearDown();
    }
    // The battle HUD whose first skill and first unit button the lessons light, with the points
    // to call that unit.
    void AddHud() {
        GameModel* model = GameModel::GetInstance();
        // Entries left in the model would stand ahead of the new ones, and the first buttons would
        // then belong to another unit or skill.
        model->ClearSoliderAndSkillSelItem();
        SoldierIconVO* soldier = NewSoldierEntry(1001, 1);
        SkillIconVO* skill = NewSkillEntry(10001, 1);
        ASSERT_TRUE(soldier && skill);
        model->addSoliderSelItem(soldier);
        model->addSkillSelItem(skill);
        model->m_iFightPoint = 1000;
        layer->addChild(FightUILayer::create());
    }
    TeachingFightScene* fight() const { return router()->GetFightOverlay(); }
    // Puts one character on the layer and in the enemy set, which stands for a whole wave. The
    // layer holds it, so the returned pointer is good only as long as it stays there.
    CBaseCharacter* addEnemy() {
        CBaseCharacter* enemy = CBaseCharacter::create();
        layer->addChild(enemy);
        CBaseEntity::AddEnemy(enemy);
        return enemy;
    }
    void clearEnemies() {
        // Takes the first entry each time because the set shrinks with every removal; a rising
        // index would skip entries.
        while (CBaseEntity::m_pEnemies->count() > 0)
            CBaseEntity::RemoveEnemy(dynamic_cast<CBaseEntity*>(CBaseEntity::m_pEnemies->at(0)));
    }
    // One battle-model tick as the model reports it.
    void tick(int waves) {
        // The walking report goes first and the wave report second. The argument is the number of
        // waves sent so far, so it stays the same when a wave is cleared and grows only with the
        // next one.
        router()->OnPlayerPracticeTouch();
        router()->OnPlayerPracticeFighting(waves);
    }
    void walkTo(float x, int waves = 0) {
        hero->setPositionX(x);
        tick(waves);
    }
    static bool paused() { return GameModel::GetInstance()->IsPause(); }
    // Lesson 4's first wave sent and cleared, to reach lesson 5.
    void playToStep5() {
        // Two ticks are needed: the first sees the wave on the field, and the second finds the
        // enemy set empty at the same wave count, which ends lesson 4.
        record()->GotoFightingSceneStep(4);
        router()->TriggerFightSceneStartTutorial(layer.get());
        addEnemy();
        tick(1);
        clearEnemies();
        tick(1);
        ASSERT_EQ(record()->GetCurFightingSceneStep(), 5);
    }

    engine::RefPtr<CBaseCharacter> hero;
};

// Plays the lessons in order on one record. For each wave an enemy is added before the tick that
// reports it, then the set is emptied and the same count reported again, which is how a lesson
// learns that its wave is over.
TEST_F(BattleTrack, TheFirstBattleRunsItsEightLessonsAndAWinFinishesTheTrack) {
    ASSERT_TRUE(router()->TriggerFightSceneStartTutorial(layer.get()));
    EXPECT_TRUE(paused()) << "held while the first lesson explains";
    app.tap({512, 400});
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 2);
    app.tap({512, 400});
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 2) << "walk practice takes no taps";
    // The legs are 1300, 1200 and 1300, together 3800. The net move is only 1400, short of the
    // 2560 needed, so the distance has to be summed leg by leg without regard to direction.
    for (float x : {100.0f, 1400.0f, 200.0f, 1500.0f}) walkTo(x);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 3) << "back and forth counts: 3800 in four ticks";
    EXPECT_TRUE(paused());
    app.tap({512, 400});
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 4);
    EXPECT_FALSE(paused()) << "lesson 4 lets the first wave come";
    CBaseCharacter* first = addEnemy();
    tick(1);
    // The pause holds back further waves and freezes nobody: the enemy of lesson 4 can still act.
    // Lessons 5 and 6 stop the characters themselves.
    EXPECT_TRUE(paused()) << "no second wave before the first is cleared";
    EXPECT_FALSE(first->IsStopped());
    clearEnemies();
    tick(1);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 5);
    EXPECT_FALSE(paused());
    CBaseCharacter* second = addEnemy();
    tick(2);
    EXPECT_TRUE(second->IsStopped() && hero->IsStopped()) << "the second wave is frozen for the skill";
    // Firing the skill is the only thing that releases this wave, and it hides the lesson's menu
    // so that taps reach the battle again.
    router()->OnNotifyPlayerPracticeSkill();
    EXPECT_FALSE(second->IsStopped() || hero->IsStopped());
    EXPECT_FALSE(fight()->GetMenu()->isVisible());
    clearEnemies();
    tick(2);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 6);
    CBaseCharacter* third = addEnemy();
    tick(3);
    EXPECT_TRUE(third->IsStopped());
    router()->OnNotifyPlayerPracticeSoldier();
    clearEnemies();
    tick(3);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 7);
    EXPECT_FALSE(paused());
    addEnemy();
    tick(4);
    EXPECT_TRUE(paused());
    clearEnemies();
    tick(4);
    // Clearing the fourth wave does not end lesson 7 by itself; it brings up the explanation, and
    // the tap on that moves the record to 8 and lifts the pause.
    EXPECT_NE(fight()->GetBackdrop(), nullptr) << "lesson 7 shows after the fourth wave";
    app.tap({512, 400});
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 8);
    EXPECT_FALSE(paused());
    EXPECT_GT(hero->GetBlood(), 0);
    EXPECT_EQ(savedSteps(), "no file");
    router()->OnNotifyGameOver(true);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 9);
    EXPECT_EQ(savedSteps(), "1/1/9");
    EXPECT_FALSE(router()->IsFightingSceneTutorialProgress());
    // Unlike a loss during the lessons, which goes back to step 1, a loss after step 9 leaves the
    // track finished.
    router()->OnNotifyGameOver(false);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 9) << "a finished track is not touched";
}

// Both conditions must hold at once. The first row has its 2560 by the second tick and still waits
// for the fourth; the third row takes five ticks but sums 900, 1000, 659 and 0, which is 2559, one
// short.
TEST_F(BattleTrack, WalkPracticeNeedsFourTicksAnd2560Units) {
    struct Case {
        const char* name;
        std::vector<float> xs;
        bool done;
    } cases[] = {
        {"2560 early, done at the fourth tick", {100, 2660, 2660, 2660}, true},
        {"2560 by the third tick, not yet at it", {100, 2660, 2660}, false},
        {"2559 in all", {100, 1000, 2000, 2659, 2659}, false},
        {"the first tick seeds and adds nothing", {3000, 440, 440, 440}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record()->GotoFightingSceneStep(2);
        // Starting the lesson again must also start the count again: the 2560 walked in one row
        // would otherwise finish the next. The hero stands at 2660 before the third row, and his
        // jump back to 100 must not count either.
        router()->TriggerFightSceneStartTutorial(layer.get());
        for (float x : c.xs) walkTo(x);
        EXPECT_EQ(record()->GetCurFightingSceneStep() == 3, c.done) << fight()->GetWalkedDistance();
    }
}

// Whether one of the lesson's visible invisible buttons takes a tap at `point`.
bool takenByLesson(const TeachingFightScene& lesson, const engine::Vec2& point) {
    // An item's own visible flag can be set under a hidden menu, so the menu is tested first. A
    // missing menu takes no taps.
    const engine::Menu* menu = lesson.GetMenu();
    if (!menu || !menu->isVisible()) return false;
    // An item's bounding box is given in its parent's space, so the world point is converted to
    // the menu's space before the two are compared.
    for (const auto& item : menu->getChildren())
        if (item->isVisible() && item->boundingBox().containsPoint(menu->convertToNodeSpace(point))) return true;
    return false;
}

// Checks the same three points in lessons 5 and 6. The middle of the screen is covered in both,
// and the free corner changes sides with the button being taught.
TEST_F(BattleTrack, TheSkillAndSoldierLessonsLeaveTheirEndOfTheButtonRowFree) {
    // The HUD's first soldier button stands at the bottom-left corner, its first skill button at
    // the bottom-right one.
    const engine::Vec2 soldier{67, 59};
    // Measured from the right edge of the 1024 wide design set up by the fixture, which gives x
    // 947.
    const engine::Vec2 skill{1024 - 77, 59};
    playToStep5();
    EXPECT_FALSE(takenByLesson(*fight(), skill)) << "lesson 5 lets the skill button be pressed";
    EXPECT_TRUE(takenByLesson(*fight(), soldier));
    EXPECT_TRUE(takenByLesson(*fight(), {512, 400}));
    addEnemy();
    tick(2);
    router()->OnNotifyPlayerPracticeSkill();
    clearEnemies();
    tick(2);
    ASSERT_EQ(record()->GetCurFightingSceneStep(), 6);
    EXPECT_FALSE(takenByLesson(*fight(), soldier)) << "lesson 6 lets the soldier button be pressed";
    EXPECT_TRUE(takenByLesson(*fight(), skill));
    EXPECT_TRUE(takenByLesson(*fight(), {512, 400}));
}

// The skill is never reported, so clearing the wave takes the hero from 100 blood to below 1 and
// the lesson stays at 5 instead of moving on.
TEST_F(BattleTrack, WithoutTheSkillTheHeroFallsWhenTheFrozenWaveIsCleared) {
    playToStep5();
    addEnemy();
    tick(2);
    clearEnemies();
    tick(2);
    EXPECT_LT(hero->GetBlood(), 1);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 5);
}

TEST_F(BattleTrack, ASkillFiredBeforeTheSecondWaveLeavesNothingFrozen) {
    playToStep5();
    // The skill comes before its wave. The lesson has to remember this, since a wave frozen
    // afterwards would wait for a release that has already happened.
    router()->OnNotifyPlayerPracticeSkill();
    CBaseCharacter* second = addEnemy();
    tick(2);
    EXPECT_FALSE(second->IsStopped() || hero->IsStopped()) << "nothing would release them";
    clearEnemies();
    tick(2);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 6);
    EXPECT_GT(hero->GetBlood(), 0);
}

// Starting at lesson 1 pauses the battle until a tap. Lessons 7 and 8 have nothing to explain at
// the start, so a pause there would keep the waves from coming.
TEST_F(BattleTrack, ABattleStartedAtALateStepIsNotLeftPaused) {
    for (int step : {7, 8}) {
        SCOPED_TRACE(step);
        record()->GotoFightingSceneStep(step);
        ASSERT_TRUE(router()->TriggerFightSceneStartTutorial(layer.get()));
        EXPECT_FALSE(paused());
    }
}

// A loss also lifts the pause and writes no file, so the progress of a lost battle exists nowhere.
TEST_F(BattleTrack, ALossSendsTheTrackBackToTheFirstLessonUnsaved) {
    playToStep5();
    router()->OnNotifyGameOver(false);
    EXPECT_EQ(record()->GetCurFightingSceneStep(), 1);
    EXPECT_EQ(savedSteps(), "no file");
    EXPECT_FALSE(paused());
}

TEST_F(BattleTrack, WithNoHeroTheKillShowsTheAssertBox) {
    playToStep5();
    // The hero stays on the layer; leaving the military set is enough for the lesson to find none.
    // The missing hero is reported in a box and the run goes on.
    CBaseEntity::RemoveMilitary(hero.get());
    addEnemy();
    tick(2);
    clearEnemies();
    tick(2);
    ASSERT_FALSE(app.messageBoxes().empty());
    EXPECT_EQ(app.messageBoxes().back().title, "Assert error");
}

}  // namespace
