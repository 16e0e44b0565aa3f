// A new player in the real town: the opening story, then the town lessons lead to the war-select
// board and its first war's map.
#include "../scene/TitleTownFixture.h"

#include "app/GameConfig.h"
#include "krDataInfo/CAllInfoData.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/Teaching/TeachingTownScene.h"
#include "view/scene/TownScene.h"
#include "view/ui/SelectWarBoard.h"

#include <gtest/gtest.h>

namespace {

using titletown::TitleTownFixture;

// Runs the real town scene on loaded tables. The record and the tables are singletons, so
// tear-down empties the one and unloads the other.
class TownTutorialTest : public TitleTownFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(CSingleton<CAllInfoData>::instance()->Load());
        // The record is emptied before the router's Init, so that a test starts as a new player at
        // town step 1 whatever ran before it.
        CTeachingData::instance()->Fini();
        ASSERT_TRUE(CTeachingMgr::instance()->Init());
    }
    void TearDown() override {
        CTeachingData::instance()->Fini();
        CSingleton<CAllInfoData>::instance()->Unload();
    }
    static int step() { return CTeachingData::instance()->GetCurTownSceneStep(); }
};

// Follows the handover from story to lesson to board: no overlay exists while the story node is in
// the town, and the overlay appears once that node is gone.
TEST_F(TownTutorialTest, TheOpeningStoryThenTheLessonsLeadToTheFirstWar) {
    run(TownScene::scene());
    TownScene* town = running<TownScene>();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->getChildByTag(TownScene::kEntryStoryTag), nullptr) << "the opening story plays first";
    EXPECT_EQ(CTeachingMgr::instance()->GetTownOverlay(), nullptr);
    // The limit of 20 taps lets a story that never ends fail the check below instead of looping
    // for ever.
    for (int tap = 0; tap < 20 && town->getChildByTag(TownScene::kEntryStoryTag); ++tap) app.tap({512, 600});
    ASSERT_EQ(town->getChildByTag(TownScene::kEntryStoryTag), nullptr);

    TeachingTownScene* overlay = CTeachingMgr::instance()->GetTownOverlay();
    ASSERT_NE(overlay, nullptr) << "the first lesson starts when the story ends";
    EXPECT_EQ(overlay->GetScreenLayer(), town);
    ASSERT_NE(overlay->GetBackdrop(), nullptr);
    EXPECT_EQ(overlay->GetBackdrop()->getParent(), town);
    app.tap({512, 400});
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(town->warBoard(), nullptr);

    const engine::Node* frame = overlay->GetFrameButton();
    app.tap(testsupport::HeadlessApp::worldCenter(frame));
    EXPECT_EQ(step(), 3);
    // The step moves with the tap itself, but the board needs time to open, so the clock runs on
    // before it is looked for.
    app.advance(0.6);
    ASSERT_NE(town->warBoard(), nullptr) << "the start button's lesson opens the war-select board";

    // The board's back button is held while the lesson waits for the first war.
    tapOn(app.findByPicture("warselect/backTownBtn"));
    // Waits as long as the opening was given, so a board that was closing would have had time to
    // go.
    app.advance(0.6);
    EXPECT_NE(town->warBoard(), nullptr);
    EXPECT_EQ(step(), 3);
}

TEST_F(TownTutorialTest, AfterTheFirstWinTheLessonsOpenTheBarracksListWithoutScrolling) {
    CTeachingData* record = CTeachingData::instance();
    // Sets the state a first win leaves: town 5, pre-battle 3, battle 9. The finished battle track
    // is what makes step 5 show its backdrop at once.
    record->GotoTownSceneStep(5);
    record->GotoPrewarSceneStep(3);
    record->GotoFightingSceneStep(9);
    // Cleared first, so that the true found after the frame button is pressed can only have been
    // set during this run.
    GameConfig::SetIsTeaching(false);
    run(TownScene::scene());
    TownScene* town = running<TownScene>();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->getChildByTag(TownScene::kEntryStoryTag), nullptr) << "no opening story after step 1";
    TeachingTownScene* overlay = CTeachingMgr::instance()->GetTownOverlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->GetBackdrop(), nullptr) << "step 5 shows at once";
    app.tap({512, 400});
    EXPECT_EQ(step(), 6);
    const engine::Node* frame = overlay->GetFrameButton();
    app.tap(testsupport::HeadlessApp::worldCenter(frame));
    app.step();
    EXPECT_EQ(town->openDialogKind(), TOWN_BARRACKS) << "the barracks' list opens";
    EXPECT_EQ(step(), 7);
    EXPECT_TRUE(GameConfig::IsTeaching) << "its list holds still";
    EXPECT_NE(overlay->GetBackdrop(), nullptr);
    // The flag is static and would stay set for the tests that follow.
    GameConfig::SetIsTeaching(false);
}

}  // namespace
