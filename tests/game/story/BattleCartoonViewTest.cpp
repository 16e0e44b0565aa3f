// The chapter comics played with the content pack's pictures: each to its end by taps and by
// time, skipped, and an unknown chapter.
#include "../Teaching/TeachingFixture.h"

#include "app/events/BattleCartoonEvent.h"
#include "engine/Texture2D.h"
#include "view/story/BattleCartoonScript.h"
#include "view/story/BattleCartoonView.h"

using teachingtest::TeachingFixture;

namespace {

// The tests put a comic on the fixture's layer and drive it by skip(), which does what a tap does,
// by the skip button, or by letting time pass. They follow it through its stage number, the
// pictures on its page, its caption, and the count of completion events posted. A comic that has
// ended, or never began, reports stage 0.
class ComicTest : public TeachingFixture {
protected:
    // Chapters count from 0. The chapter is set before the view joins the layer, so it is known
    // when the view enters the scene.
    BattleCartoonView* start(int chapter) {
        BattleCartoonView* view = BattleCartoonView::create();
        view->setCartoon(chapter);
        layer->addChild(view);
        return view;
    }
    // The count grows over the whole test, so a loop over several comics compares it with its
    // value before each one.
    int ended() const { return posts(BattleCartoonEvent::CARTOON_PLAY_COMPLETE); }
};

TEST_F(ComicTest, EveryChapterStepsOneStagePerTapToItsEnd) {
    // Stage numbers run on from chapter to chapter and do not start again at 1.
    const int firstStage[] = {1, 13, 22, 31};
    for (int chapter = 0; chapter < 4; ++chapter) {
        SCOPED_TRACE(chapter);
        const BattleCartoonScript::Chapter* script = BattleCartoonScript::chapter(chapter);
        ASSERT_NE(script, nullptr);
        const int before = ended();
        BattleCartoonView* view = start(chapter);
        EXPECT_EQ(view->stage(), firstStage[chapter]);
        std::vector<int> seen{view->stage()};
        // The first stage is already in seen, so a chapter of 5 stages takes 4 taps to reach its
        // last one; the fifth tap, after the loop, ends it.
        for (std::size_t tap = 1; tap < script->stages.size(); ++tap) {
            view->skip();
            seen.push_back(view->stage());
            // Only picture stages must have something on the page; a caption stage may leave it
            // empty.
            if (!view->isCaptionStage()) {
                ASSERT_GT(view->pageHolder()->getChildrenCount(), 0u);
            }
        }
        for (std::size_t i = 0; i < script->stages.size(); ++i) EXPECT_EQ(seen[i], script->stages[i].number);
        EXPECT_EQ(ended(), before) << "the last caption is still up";
        view->skip();
        EXPECT_EQ(ended(), before + 1);
        EXPECT_EQ(view->stage(), 0);
        view->skip();
        EXPECT_EQ(ended(), before + 1) << "nothing is playing any more";
        view->removeFromParent();
    }
}

TEST_F(ComicTest, ChapterOnePlaysItsSeventhStageBeforeItsSixth) {
    BattleCartoonView* view = start(0);
    std::vector<int> seen;
    for (int tap = 0; tap < 8; ++tap) {
        // The stage is noted before the tap, so the list begins with the stage shown at the start.
        // A stage's number is therefore no guide to its place in the order.
        seen.push_back(view->stage());
        view->skip();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 7, 6, 8}));
}

TEST_F(ComicTest, APictureStageLastsFourSecondsAndACaptionFive) {
    BattleCartoonView* view = start(1);
    // The checks fall on both sides of each change: 3.9 s and 4.1 s around the picture's end at 4
    // s, then 8.9 s and 9.2 s around the caption's end at 9 s.
    app.advance(3.9);
    EXPECT_EQ(view->stage(), 13);
    app.advance(0.2);
    EXPECT_EQ(view->stage(), 14);
    EXPECT_TRUE(view->isCaptionStage());
    app.advance(4.8);
    EXPECT_EQ(view->stage(), 14);
    app.advance(0.3);
    EXPECT_EQ(view->stage(), 15);
    app.advance(60);
    EXPECT_EQ(ended(), 1) << "chapter 2 plays to its end by itself";
}

TEST_F(ComicTest, ATapShowsAPictureWhollyAndHidesACaption) {
    BattleCartoonView* view = start(0);
    app.advance(0.3);
    // This plain pointer is read again after the tap, so the page must keep its picture when the
    // caption stage begins.
    engine::Node* first = view->pageHolder()->getChildren().at(0).get();
    EXPECT_LT(first->getOpacity(), 255);
    view->skip();
    EXPECT_EQ(first->getOpacity(), 255);
    ASSERT_TRUE(view->isCaptionStage());
    app.advance(1.5);
    EXPECT_GT(view->captionText()->getOpacity(), 0);
    view->skip();
    EXPECT_EQ(view->captionText()->getOpacity(), 0);
    EXPECT_EQ(view->captionBox()->getOpacity(), 0);
}

TEST_F(ComicTest, TheSkipButtonEndsTheComicOnce) {
    BattleCartoonView* view = start(2);
    ASSERT_NE(view->skipButton(), nullptr);
    app.advance(1);
    // This tap goes through the app's input at the button's place on screen, where the other tests
    // call skip() directly.
    app.tap(testsupport::HeadlessApp::worldCenter(view->skipButton()));
    EXPECT_EQ(ended(), 1);
    app.advance(30);
    EXPECT_EQ(ended(), 1) << "no stage runs on after the skip";
}

TEST_F(ComicTest, AnUnknownChapterShowsOnlyTheSkipButton) {
    // The chapters run from 0 to 3, so these are the nearest numbers outside on either side.
    for (int chapter : {-1, 4}) {
        SCOPED_TRACE(chapter);
        BattleCartoonView* view = start(chapter);
        EXPECT_EQ(view->stage(), 0);
        EXPECT_EQ(view->pageHolder()->getChildrenCount(), 0u);
        EXPECT_NE(view->skipButton(), nullptr);
        view->removeFromParent();
    }
}

TEST_F(ComicTest, BuildingUnderTheGuardLeavesTheDefaultFormatAsItWas) {
    engine::Texture2D::setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    start(0);
    EXPECT_EQ(engine::Texture2D::defaultPixelFormat(), engine::PixelFormat::RGBA8888);
    // The default format is shared by the whole process, so it is set here for the tests that run
    // later.
    engine::Texture2D::setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
}

}  // namespace
