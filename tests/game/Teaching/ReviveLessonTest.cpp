// The battle lessons in the real battle scene: a hero brought down by a skill or soldier lesson
// gets no revive offer (the lesson would bring him down again at once), the battle is lost and
// the track starts again; outside those lessons the offer stands.
#include "../ui/HudFixture.h"

#include "engine/Scene.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/FightLayer.h"

#include <gtest/gtest.h>

namespace {

class ReviveLesson : public hudtest::HudFixture {
protected:
    void TearDown() override {
        CTeachingData::instance()->Fini();
        HudFixture::TearDown();
    }
};

TEST_F(ReviveLesson, NoReviveIsOfferedWhileALessonCanBringTheHeroDownAgain) {
    struct Case {
        int step;
        bool offered;
    } cases[] = {{5, false}, {6, false}, {8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        CTeachingData::instance()->Fini();
        CTeachingData::instance()->Init();
        CTeachingData::instance()->GotoFightingSceneStep(c.step);
        Choose({1001}, {});
        ASSERT_TRUE(Enter());
        FellHero();
        EXPECT_EQ(revivePanel() != nullptr, c.offered);
        if (!c.offered) {
            ASSERT_TRUE(RunUntilResult(3));
            EXPECT_EQ(CTeachingData::instance()->GetCurFightingSceneStep(), 1) << "the lost battle restarts the track";
        }
        m_app.director().replaceScene(engine::Scene::create());
        m_app.step(3);
    }
}

}  // namespace
