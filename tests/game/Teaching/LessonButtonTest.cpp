// The skill and soldier lessons in the real battle scene: the wave stands frozen and the battle
// paused until the lit HUD button acts, so a button that cannot act must not hold them for ever.
// A cooldown runs out while the battle is held; points that do not pay the call (they do not
// refill while it is held) and a hero already on the field never change: the lesson lets go.
#include "../ui/HudFixture.h"

#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "model/GameModel.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/Teaching/TeachingFightScene.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightSceneEvent.h"
#include "view/ui/FightSkillIcon.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr double kWaveSeconds = 60;

class LessonButton : public hudtest::HudFixture {
protected:
    void TearDown() override {
        CTeachingData::instance()->Fini();
        HudFixture::TearDown();
    }
    static int step() { return CTeachingData::instance()->GetCurFightingSceneStep(); }
    static TeachingFightScene* lesson() { return CTeachingMgr::instance()->GetFightOverlay(); }
    // Runs the battle until `done`, at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return m_app.runUntil(done, static_cast<int>(seconds * 60));
    }
    bool heroHeld() const { return battlefield()->GetMainPlayer()->IsStopped(); }
    // The right-most skill button, the one the skill lesson lights.
    FightSkillIcon* firstSkill() const { return dynamic_cast<FightSkillIcon*>(skillItems().at(0)->getNormalImage()); }
};

TEST_F(LessonButton, TheLitButtonActsOrTheLessonLetsGo) {
    ConfigData::GetInstance()->SetCurLevelByID(9002, 1);
    ConfigData::GetInstance()->SetCurLevelByID(10007, 1);
    struct Case {
        const char* name;
        int step;
        std::vector<int> soldiers;
        std::vector<int> skills;
        // Before the lesson's wave comes.
        std::function<void()> before;
        // When it stands frozen.
        std::function<void()> frozen;
        bool letsGo;  // else the button acts once its cooldown has run
    } cases[] = {
        {"its skill still cooling down", 5, {1001}, {10007}, [] {},
         [this] { ASSERT_FALSE(firstSkill()->isReady()); }, false},
        {"the points short of the call", 6, {1001}, {10001}, [] {},
         [] { GameModel::GetInstance()->m_iFightPoint = 0; }, true},
        {"the first slot's hero on the field", 6, {9002, 1001}, {10001},
         [this] {
             // Called at an earlier lesson, which does not count it.
             FightSceneEvent* call = FightSceneEvent::create();
             call->eventName = FightSceneEvent::SOLDIER_SELECT;
             call->unitId = 9002;
             engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::SOLDIER_SELECT, call);
             m_app.step(2);
             ASSERT_TRUE(GameModel::GetInstance()->heroIsAlive(9002));
             GameModel::GetInstance()->m_iFightPoint = 1000;
         },
         [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTeachingData::instance()->Fini();
        CTeachingData::instance()->Init();
        CTeachingData::instance()->GotoFightingSceneStep(c.step);
        Choose(c.soldiers, c.skills);
        ASSERT_TRUE(Enter());
        ASSERT_NE(lesson(), nullptr);
        c.before();
        ASSERT_TRUE(RunUntil([] { return lesson()->GetPhase() == 1; }, kWaveSeconds)) << "the lesson's wave came";
        c.frozen();
        Run(0.5);  // a few battle ticks
        if (c.letsGo) {
            EXPECT_FALSE(heroHeld()) << "the wave is let go";
            EXPECT_FALSE(lesson()->GetMenu()->isVisible()) << "nothing waits for the button any more";
        } else {
            EXPECT_TRUE(heroHeld()) << "the lesson waits for the button";
            FightSkillIcon* skill = firstSkill();
            ASSERT_TRUE(RunUntil([skill] { return skill->isReady(); }, 70)) << "the cooldown runs while the battle is held";
            tapNode(skillItems().at(0));
            EXPECT_FALSE(heroHeld());
            EXPECT_FALSE(lesson()->GetMenu()->isVisible());
        }
        EXPECT_TRUE(RunUntil([&c] { return step() > c.step; }, kWaveSeconds)) << "the wave is fought and the lesson ends";
        EXPECT_GT(battlefield()->GetMainPlayer()->GetBlood(), 0) << "the hero is not brought down for it";
        m_app.director().replaceScene(engine::Scene::create());
        m_app.step(3);
    }
}

}  // namespace
