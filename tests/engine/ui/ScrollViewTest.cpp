// ScrollView headless: which touches it takes, dragging within the bounce limits, flings.
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ScrollView.h"
#include "support/HeadlessApp.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts relocations and can move its lower bound, as a game's list view does.
struct ProbeScrollView : ScrollView {
    // Goes up with each call to relocateContainer, animated or not, so tests can tell one return
    // to the bounds from several.
    int relocations = 0;
    // Takes effect only while the flag below is set; otherwise the bound of the base class
    // applies.
    Vec2 minOverride;
    bool overrideMin = false;

    // Hands the reference from new to the autorelease pool, so the caller has to add the view to a
    // parent or retain it if it is to last.
    static ProbeScrollView* create(const Size& view) {
        auto* probe = new ProbeScrollView();
        probe->init(view, nullptr);
        probe->autorelease();
        return probe;
    }
    Vec2 minContainerOffset() const override { return overrideMin ? minOverride : ScrollView::minContainerOffset(); }
    void relocateContainer(bool animated) override {
        ++relocations;
        ScrollView::relocateContainer(animated);
    }
};

// With these values the view covers 100 to 400 on both axes, and the content is four times as high
// as the view. The vertical offset therefore ranges from 300 - 1200 = -900 up to 0.
constexpr Vec2 kOrigin{100, 100};
constexpr Size kView{300, 300};
constexpr Size kContent{300, 1200};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        app.director().runWithScene(scene);
        view = ProbeScrollView::create(kView);
        view->setDirection(ScrollDirection::Vertical);
        view->setContentSize(kContent);
        view->setPosition(kOrigin);
        scene->addChild(view);
        app.step();
    }

    // Drags by `step` per frame, `frames` times, then lets go.
    void fling(Vec2 from, Vec2 step, int frames) {
        // Each position is worked out from the starting point, so no rounding error adds up. The
        // finger lifts at its last position without a pause, so the speed of the drag is still
        // there for the fling.
        app.touchDown(0, from);
        for (int i = 1; i <= frames; ++i) app.touchMove(0, from + step * static_cast<float>(i));
        app.touchUp(0, from + step * static_cast<float>(frames));
    }

    bool settle() {
        // The limit of 1200 ends the wait for a view that never comes to rest. Callers assert the
        // result, since later checks mean nothing on a moving view.
        return app.runUntil([&] { return !view->isFlinging() && !view->isAnimating(); }, 1200);
    }

    testsupport::HeadlessApp app;
    Scene* scene = nullptr;
    ProbeScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAndTheViewKeepsItsSize) {
    Node* child = Node::create();
    view->addChild(child);
    EXPECT_EQ(child->getParent(), view->getContainer());
    EXPECT_EQ(view->getContentSize(), kContent);
    // The type of the pointer decides which size is returned: through the view it is the
    // scrollable content, through Node the visible frame. Code that holds a plain Node pointer
    // therefore gets the frame.
    EXPECT_EQ(static_cast<Node*>(view)->getContentSize(), kView);
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, kView.height - kContent.height));
    view->getContainer()->setScale(0.5f);
    // The bound follows the scaled content: 300 - 150 = 150 across and 300 - 600 = -300 down. A
    // positive value means that the content is smaller than the view on that axis.
    EXPECT_EQ(view->minContainerOffset(), Vec2(kView.width - kContent.width * 0.5f, kView.height - kContent.height * 0.5f));
}

TEST_F(ScrollViewTest, DragFollowsTheFingerOnItsAxisWithinTheBounceLimit) {
    const Vec2 start = kOrigin + Vec2(150, 150);
    app.touchDown(0, start);
    EXPECT_TRUE(view->isDragging());
    app.touchMove(0, start + Vec2(40, -30));  // the horizontal part is dropped
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -30));
    // A fifth of the 300-point view allows 60 points beyond the bound, however far the finger
    // goes.
    app.touchMove(0, start + Vec2(0, 500));  // far above max: held at 0.2 of the view
    EXPECT_EQ(view->getContentOffset(), Vec2(0, kView.height * ScrollView::kBounceFraction));
    app.touchUp(0, start + Vec2(0, 500));
    EXPECT_FALSE(view->isDragging());
    ASSERT_TRUE(settle());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0)) << "bounced back to the bound";

    // Without bouncing there is no room beyond the bound, so a pull of 200 points leaves the
    // offset at 0.
    view->setBounceable(false);
    app.touchDown(0, start);
    app.touchMove(0, start + Vec2(0, 200));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    app.touchUp(0, start + Vec2(0, 200));
}

TEST_F(ScrollViewTest, TouchesAreTakenOnlyWhereAndWhenTheViewCanShowThem) {
    const Vec2 inside = kOrigin + Vec2(150, 150);
    // Presses, notes whether the view claimed the touch, and lifts again, so that the probes do
    // not affect each other. Finger 5 is not used by the multi-touch part below.
    const auto takes = [&](Vec2 point) {
        app.touchDown(5, point);
        const bool taken = view->isDragging();
        app.touchUp(5, point);
        return taken;
    };
    EXPECT_TRUE(takes(inside));
    // One point left of the view, and in the next line one point above it.
    EXPECT_FALSE(takes(kOrigin + Vec2(-1, 150)));
    EXPECT_FALSE(takes(kOrigin + Vec2(150, kView.height + 1)));
    view->setVisible(false);
    EXPECT_FALSE(takes(inside));
    view->setVisible(true);

    // A third finger is refused while two are held.
    app.touchDown(1, inside);
    app.touchDown(2, inside + Vec2(10, 0));
    EXPECT_FALSE(view->isDragging()) << "two fingers pinch";
    app.touchDown(3, inside + Vec2(20, 0));
    app.touchDown(4, inside + Vec2(30, 0));
    // The dispatcher keeps track of all four fingers, although the view has claimed just two.
    EXPECT_EQ(app.director().getTouchDispatcher().activeTouches(), 4u);
    app.touchMove(4, inside + Vec2(30, -50));
    EXPECT_EQ(view->getContentOffset(), Vec2()) << "an unclaimed finger moves nothing";
    // Ends all held touches before the view changes its parent, so that the probes below start
    // with no finger down.
    app.cancelAll();

    // Inside a clipping parent, only the part of the view that shows takes touches.
    const RefPtr<ProbeScrollView> keep(view);
    view->removeFromParentAndCleanup(false);
    ScrollView* outer = ScrollView::create(Size(100, 100));
    outer->setPosition(kOrigin);
    // The outer view must not take the touches itself, or the probes would not measure the inner
    // one alone.
    outer->setTouchEnabled(false);
    scene->addChild(outer);
    outer->addChild(view);
    // At the outer view's origin, the inner one still starts at (100, 100). The point 150 in from
    // there is inside its own 300-point frame but outside the 100 points that show.
    view->setPosition(Vec2());
    app.step();
    EXPECT_TRUE(takes(kOrigin + Vec2(50, 50)));
    EXPECT_FALSE(takes(kOrigin + Vec2(150, 150)));
}

TEST_F(ScrollViewTest, AFlingDeceleratesThenRelocatesOnceInsideTheBounds) {
    // Starts in the middle of the range from -900 to 0. The drag adds 6 * -12 = -72, giving -522,
    // which leaves room to slow down before the lower bound.
    view->setContentOffset(Vec2(0, -450));
    fling(kOrigin + Vec2(150, 250), Vec2(0, -12), 6);
    EXPECT_TRUE(view->isFlinging());
    const float released = view->getContentOffset().y;
    // No finger is down during these frames, so any further movement comes from the fling.
    app.step(3);
    EXPECT_LT(view->getContentOffset().y, released) << "the fling carries on in the drag's direction";
    ASSERT_TRUE(settle());
    // The view goes back to its bounds once, when the fling is over, and not on each frame of it.
    EXPECT_EQ(view->relocations, 1);
    const float y = view->getContentOffset().y;
    EXPECT_GE(y, view->minContainerOffset().y);
    EXPECT_LE(y, 0);
}

TEST_F(ScrollViewTest, AFlingPastAnOverriddenBoundComesBackToIt) {
    view->overrideMin = true;
    view->minOverride = Vec2(0, -200);  // the derived view allows less than the content
    view->setContentOffset(Vec2(0, -150));
    // Four moves of -40 from -150 aim at -310, well past the overridden bound of -200. The view
    // must settle on exactly that value, which shows that the override is used and not the -900 of
    // the content.
    fling(kOrigin + Vec2(150, 250), Vec2(0, -40), 4);
    ASSERT_TRUE(settle());
    EXPECT_EQ(view->relocations, 1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewRestsAtTheTop) {
    // The resting offset is view size minus content size on each scrolling axis: 300 - 100 = 200
    // for the first two cases, and 300 - 0 = 300 both ways for empty content.
    const struct {
        ScrollDirection direction;
        Size content;
        Vec2 rest;
    } cases[] = {
        {ScrollDirection::Vertical, {300, 100}, {0, 200}},
        {ScrollDirection::Horizontal, {100, 300}, {200, 0}},
        {ScrollDirection::Both, {0, 0}, {300, 300}},
    };
    for (const auto& c : cases) {
        view->setDirection(c.direction);
        view->setContentSize(c.content);
        // Off its axis a view leaves the offset alone, so only the scrolling axes are pushed out.
        view->setContentOffset(Vec2(c.direction == ScrollDirection::Vertical ? 0 : -40,
                                    c.direction == ScrollDirection::Horizontal ? 0 : -40));
        // Without animation the offset is final on return, so it can be read without stepping.
        view->relocateContainer(false);
        EXPECT_EQ(view->getContentOffset(), c.rest) << static_cast<int>(c.direction);
    }
}

TEST_F(ScrollViewTest, ClippingPushesTheViewRectWhileDrawing) {
    EXPECT_EQ(view->worldClipRect(), Rect(kOrigin, kView));
    view->setClippingToBounds(false);
    // With clipping off there is no rectangle at all, as opposed to an empty one.
    EXPECT_FALSE(view->worldClipRect());
    scene->setScale(2);
    view->setClippingToBounds(true);
    EXPECT_EQ(view->getViewRect().size, Size(kView.width * 2, kView.height * 2));
    app.step();
    // The scene scales about the window's centre (512, 384).
    EXPECT_EQ(app.renderer().scissorsPushed(), std::vector<Rect>{Rect(-312, -184, 600, 600)});
    EXPECT_EQ(app.renderer().scissorDepth(), 0) << "every push is popped";
    view->setClippingToBounds(false);
    app.step();
    EXPECT_TRUE(app.renderer().scissorsPushed().empty());
}

TEST_F(ScrollViewTest, AMenuInsideIgnoresTouchesOnItsHiddenPart) {
    app.resources().write("ui/row.png", testsupport::pngBytes(300, 100));
    int activations = 0;
    MenuItemSprite* item = MenuItemSprite::create(Sprite::create("ui/row.png"), nullptr, [&](Ref*) { ++activations; });
    Menu* menu = Menu::create({item});
    menu->setPosition(Vec2(150, 320));  // the item spans y 270..370 of the content: 270..300 shows
    view->addChild(menu);
    // At offset zero, heights in the content equal heights in the view, so the view's top edge
    // cuts the item at 300.
    view->setContentOffset(Vec2());
    app.step();
    // This point is on the item itself, at 340 of its 270 to 370. Only the clipping can keep the
    // tap from it.
    app.tap(kOrigin + Vec2(150, 340));  // above the view: clipped away
    EXPECT_EQ(activations, 0);
    app.tap(kOrigin + Vec2(150, 290));
    EXPECT_EQ(activations, 1);
}

}  // namespace

TEST_F(ScrollViewTest, UnregisteredMidDragTheViewClaimsAgainOnceBack) {
    const Vec2 start = kOrigin + Vec2(150, 150);
    app.touchDown(0, start);
    app.touchMove(0, start + Vec2(0, -20));
    ASSERT_TRUE(view->isTouchMoved());
    // Turning touches off in the middle of a drag must clear both drag flags, because the view
    // will not hear of this finger being lifted.
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    app.touchUp(0, start + Vec2(0, -20));
    view->setTouchEnabled(true);
    app.touchDown(1, start);
    EXPECT_TRUE(view->isDragging()) << "claims a new touch";
    app.touchMove(1, start + Vec2(0, -50));
    // The -20 of the interrupted drag stays and the new drag adds -50 to it.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -70));
    app.touchUp(1, start + Vec2(0, -50));
}
