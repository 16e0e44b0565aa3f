// The drag layer: clamped dragging, the fling threshold, reversal, range limits and fling safety.
#include "WidgetFixture.h"

#include "view/widget/JDragLayer.h"

using namespace engine;
using widgettest::WidgetFixture;

// Each test builds a strip, places it and swipes across it. Positions are chosen so that drag,
// fling and limits can be told apart by the final X.
class JDragLayerTest : public WidgetFixture {
protected:
    // A strip 2048 wide: minimum X 0 becomes 1024 - 2048 = -1024.
    JDragLayer* strip(bool fling, int mode = 1, int minX = 0, int maxX = 0) {
        JDragLayer* layer = JDragLayer::create();
        // The width is set before the drag mode, so the minimum derived from it has the full 2048
        // to work with.
        layer->setContentSize({2048, 768});
        layer->setDragMode(mode, fling, 0, 0, minX, maxX);
        scene->addChild(layer);
        layer->allowDrag();
        return layer;
    }
    // Presses at `from`, moves through each x in turn and releases at the last.
    void swipe(float from, std::initializer_list<float> through) {
        app.touchDown(0, {from, 300});
        float last = from;
        // The assignment inside the call remembers the last point, so the release adds no movement
        // of its own.
        for (float x : through) app.touchMove(0, {last = x, 300});
        app.touchUp(0, {last, 300});
    }
};

TEST_F(JDragLayerTest, TheMinimumFollowsTheStripWidth) {
    JDragLayer* layer = strip(false);
    EXPECT_EQ(layer->getMinX(), -1024);
    // A minimum other than 0 is taken as given and is not replaced by the one from the width.
    JDragLayer* given = strip(false, 1, -300, 0);
    EXPECT_EQ(given->getMinX(), -300);
}

TEST_F(JDragLayerTest, DraggingStaysInsideTheRange) {
    JDragLayer* layer = strip(false, 1, -500, 0);
    layer->setPositionX(-100);
    // The finger moves 200 to the right, which from -100 would give 100, so the layer is held at
    // 0. The next swipe goes 800 to the left and is held at -500 in the same way.
    swipe(500, {560, 700});
    EXPECT_EQ(layer->getPositionX(), 0);
    swipe(900, {300, 100});
    EXPECT_EQ(layer->getPositionX(), -500);
    EXPECT_EQ(layer->getPositionY(), 0);
}

// The limit is exclusive: 50 units only drag, 51 also fling. A fling adds 300 in the direction of
// the swipe, so 51 to the right ends at -500 + 51 + 300 = -149. Starting at -500 keeps both
// directions clear of the limits -1024 and 0.
TEST_F(JDragLayerTest, ASwipeMustExceedFiftyUnitsToFling) {
    struct Case { float distance; bool flings; };
    for (const Case& c : {Case{50, false}, Case{51, true}, Case{-50, false}, Case{-51, true}}) {
        JDragLayer* layer = strip(true);
        layer->setPositionX(-500);
        swipe(500, {500 + c.distance});
        // Checked before time passes, because a finished fling is forgotten and would look the
        // same as none.
        EXPECT_EQ(layer->getFlingAction() != nullptr, c.flings) << c.distance;
        app.advance(0.6);
        const float dragged = -500 + c.distance;
        const float expected = c.flings ? dragged + (c.distance > 0 ? 300 : -300) : dragged;
        EXPECT_FLOAT_EQ(layer->getPositionX(), expected) << c.distance;
        // The next case adds a strip in the same place, and the old one must not take its touches.
        layer->removeFromParent();
    }
}

// Measured from the press at 600, the second swipe would count as 139 to the left and fling that
// way. Measured from the turn it is 461 - 410 = 51 to the right, so the fling adds 300 instead.
TEST_F(JDragLayerTest, AReversalRestartsTheSwipe) {
    JDragLayer* layer = strip(true);
    layer->setPositionX(-500);
    // 200 left, then right: measured from where the turn was seen (410).
    swipe(600, {400, 410, 460});
    EXPECT_FALSE(layer->getFlingAction()) << "50 units after the turn";
    swipe(600, {400, 410, 461});
    ASSERT_TRUE(layer->getFlingAction()) << "51 units after the turn";
    app.advance(0.6);
    // The first swipe leaves a net drag of -140 and the second -139. With the fling to the right
    // that makes -479.
    EXPECT_FLOAT_EQ(layer->getPositionX(), -500 - 140 - 139 + 300);
}

TEST_F(JDragLayerTest, AFlingStopsAtTheRangeLimit) {
    JDragLayer* layer = strip(true);
    layer->setPositionX(-900);
    // The drag brings the layer to -1000. A full fling would end at -1300, so it has to be cut
    // short at the minimum.
    swipe(600, {500});
    app.advance(0.6);
    EXPECT_EQ(layer->getPositionX(), -1024);
}

TEST_F(JDragLayerTest, WithoutTheFlingFlagASwipeOnlyDrags) {
    JDragLayer* layer = strip(false);
    layer->setPositionX(-500);
    swipe(600, {300});
    EXPECT_FALSE(layer->getFlingAction());
    app.advance(0.6);
    EXPECT_EQ(layer->getPositionX(), -800);
}

// The swipe would both drag and fling in mode 1. In mode 2 the flag and the range are accepted but
// the position does not change.
TEST_F(JDragLayerTest, OtherModesClaimTouchesButNeverMove) {
    JDragLayer* layer = strip(true, 2, -500, 0);
    layer->setPositionX(-100);
    swipe(600, {300});
    app.advance(0.6);
    EXPECT_EQ(layer->getPositionX(), -100);
}

TEST_F(JDragLayerTest, ANewTouchStopsTheFlingWhereItIs) {
    JDragLayer* layer = strip(true);
    layer->setPositionX(-500);
    swipe(600, {500});
    // Ten frames leave the fling under way, so the touch that follows has something to stop.
    app.step(10);
    app.touchDown(0, {500, 300});
    const float held = layer->getPositionX();
    EXPECT_FALSE(layer->getFlingAction());
    EXPECT_TRUE(layer->isTouching());
    app.step(30);
    EXPECT_EQ(layer->getPositionX(), held);
    // A cancelled touch must end the hold just as a release does, or the layer would go on
    // believing a finger is down.
    app.cancelAll();
    EXPECT_FALSE(layer->isTouching());
}

TEST_F(JDragLayerTest, ALayerFreedMidFlingAndAFlingThatEndedAreSafe) {
    JDragLayer* layer = strip(true);
    layer->setPositionX(-500);
    swipe(600, {500});
    app.advance(0.6);
    EXPECT_FALSE(layer->getFlingAction()) << "the finished move is forgotten";
    app.touchDown(0, {500, 300});  // stops nothing that is gone
    app.touchUp(0, {500, 300});
    swipe(600, {500});
    // The strip goes while its second fling is still running, so the running move must not outlive
    // it or be used after it.
    layer->removeFromParent();
    app.step(40);  // ASan: nothing touches the freed layer or its move
}

TEST_F(JDragLayerTest, ForbiddenDragTakesNoTouches) {
    JDragLayer* layer = strip(false, 1, -500, 0);
    layer->setPositionX(-100);
    // The helper has already allowed dragging, so this also checks that the permission can be
    // taken back.
    layer->forbidDrag();
    swipe(600, {300});
    EXPECT_EQ(layer->getPositionX(), -100);
}
