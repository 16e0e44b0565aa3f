// JButton's hit rectangle by anchor and MySpriteBtn's enlarged touch area and upgrade call.
#include "WidgetFixture.h"

#include "engine/Layer.h"
#include "support/LogCapture.h"
#include "view/widget/JButton.h"
#include "view/widget/MySpriteBtn.h"
#include "view/widget/ViewScaleTool.h"

using namespace engine;
using widgettest::WidgetFixture;

namespace {
// A targeted handler below the sprite buttons that records the touches it is offered.
class Below : public Layer {
public:
    // The result is autoreleased, so the scene's addChild must take hold of it before the pool
    // drains.
    static Below* create() { return createAutoreleased<Below>(); }
    // Returning true claims the touch. The counter goes up only when nothing above has swallowed
    // it, which is how the tests see whether a button let a touch through.
    bool ccTouchBegan(Touch*) override { ++offered; return true; }
    void registerWithTouchDispatcher() override {
        Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
    }
    int offered = 0;
};
}  // namespace

using ButtonsTest = WidgetFixture;

// With the centre anchor the left edge is 200.5 - 50 = 150.5, cut to 150, and the right edge is
// 150 + 100 = 250, both included. So x 150 and 250 hit while 149.9 and 250.1 miss. With anchor
// (1,1) the rectangle is 100..200 x 60..100, and the button's own position (200.5, 100.5) falls
// just outside it.
TEST_F(ButtonsTest, JButtonHitsItsUnscaledRectangleByAnchorEdgesIncluded) {
    // "btn" is 100 x 40; the button stands at (200.5, 100.5), so bounds truncate.
    struct Case { Vec2 anchor; Vec2 point; bool hit; };
    const Case cases[] = {
        {{0.5f, 0.5f}, {150, 80}, true},   {{0.5f, 0.5f}, {250, 120}, true},
        {{0.5f, 0.5f}, {149.9f, 100}, false}, {{0.5f, 0.5f}, {250.1f, 100}, false},
        {{0, 0}, {200, 100}, true},        {{0, 0}, {300, 140}, true},     {{0, 0}, {199.9f, 120}, false},
        {{0, 1}, {300, 60}, true},         {{0, 1}, {250, 100.9f}, false},
        {{1, 1}, {100, 60}, true},         {{1, 1}, {200.5f, 100.5f}, false},
        {{1, 0}, {100, 140}, true},        {{1, 0}, {99.9f, 120}, false},
        {{0.25f, 0.5f}, {200, 100}, false},
    };
    // The last case has an anchor of 0.25, for which 200 would lie well inside 175..275. A miss is
    // still expected, so that anchor gives no hit there.
    for (const Case& c : cases) {
        JButton* button = JButton::create("btn", "btn");
        button->setPosition(200.5f, 100.5f);
        button->setAnchorPoint(c.anchor);
        button->setScale(2);  // never counts
        EXPECT_EQ(button->hitPoint(c.point), c.hit) << c.anchor.x << "," << c.anchor.y << " at " << c.point.x << ","
                                                    << c.point.y;
        // The sprite runs through the same table as the button, so a change to one hit test that
        // is not made in the other fails here.
        Sprite* sprite = Sprite::create("btn", true);
        sprite->setPosition(200.5f, 100.5f);
        sprite->setAnchorPoint(c.anchor);
        EXPECT_EQ(ViewScaleTool::SpriteHitPoint(sprite, c.point), c.hit) << "the sprite test follows the button's";
    }
}

TEST_F(ButtonsTest, JButtonSwitchesImagesAndScalesThemNotItself) {
    JButton* button = JButton::create("btn", "btn");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isNormal());
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    button->down();
    EXPECT_FALSE(button->isNormal());
    button->up();
    EXPECT_TRUE(button->isNormal());
    // The scale goes to the pictures. getScale() reports the 2 that was set, while getScaleX()
    // still reads the node's own 1, so code that needs the visible scale must ask getScale().
    button->setScale(2);
    EXPECT_EQ(button->getScale(), 2);
    EXPECT_EQ(button->getScaleX(), 1) << "the node keeps scale 1";
    EXPECT_FALSE(JButton::create("btn", "missing")) << "a missing picture gives no button";
}

// The claimed area is the image's 450..550 x 380..420 grown by 20 on each side, 430..570 x
// 360..440. So x 565 is claimed and 575 is not, y 365 is and 355 is not, and the corner (430, 360)
// still counts.
TEST_F(ButtonsTest, MySpriteBtnClaimsTwentyUnitsAroundItsImage) {
    Below* below = Below::create();
    below->setTouchEnabled(true);
    scene->addChild(below);
    MySpriteBtn* button = MySpriteBtn::create("btn");
    ASSERT_TRUE(button);
    button->setPosition(500, 400);  // 450..550 x 380..420
    scene->addChild(button);
    struct Case { Vec2 point; bool claimed; };
    const Case cases[] = {{{535 + 30, 400}, true}, {{575, 400}, false}, {{500, 380 - 15}, true},
                          {{500, 380 - 25}, false}, {{430, 360}, true}, {{429, 400}, false}};
    for (const Case& c : cases) {
        const int before = below->offered;
        app.tap(c.point);
        // An unchanged counter means the button swallowed the tap before the handler below was
        // asked.
        EXPECT_EQ(below->offered == before, c.claimed) << c.point.x << "," << c.point.y;
    }
    button->SetCanTouch(false);
    // Read afresh, because the unclaimed taps in the loop have already raised the counter.
    const int before = below->offered;
    app.tap({500, 400});
    EXPECT_EQ(below->offered, before + 1) << "a disabled button lets the touch pass";
}

TEST_F(ButtonsTest, MySpriteBtnUpgradesWhereverTheTouchEndsButNotOnACancel) {
    MySpriteBtn* button = MySpriteBtn::create("btn");
    button->setPosition(500, 400);
    button->SetItemID(2000 + 1001);
    scene->addChild(button);
    testsupport::LogCapture log;
    app.touchDown(0, {500, 400});
    // The finger goes far outside the button before it lifts. The press alone decides, so the
    // upgrade still runs.
    app.touchMove(0, {900, 100});
    app.touchUp(0, {900, 100});
    EXPECT_EQ(log.count("Upgrade"), 1);
    app.touchDown(0, {500, 400});
    app.cancelAll();
    // The count covers the whole test, so staying at 1 means that the cancelled touch added
    // nothing to the first upgrade.
    EXPECT_EQ(log.count("Upgrade"), 1);
}

TEST_F(ButtonsTest, MySpriteBtnTakesNoTouchesAfterLeavingTheScene) {
    MySpriteBtn* button = MySpriteBtn::create("btn");
    button->setPosition(500, 400);
    scene->addChild(button);
    // Removing the button drops the parent's reference. Without this one the button could be freed
    // before it is added again.
    RefPtr<MySpriteBtn> keep(button);
    button->removeFromParent();
    // Being back in the scene is not enough: the button gave up its touches when it left, and
    // adding it again does not bring them back.
    scene->addChild(button);
    testsupport::LogCapture log;
    app.tap({500, 400});
    EXPECT_EQ(log.count("Upgrade"), 0);
}
