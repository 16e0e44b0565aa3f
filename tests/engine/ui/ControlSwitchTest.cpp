// ControlSwitch: taps toggle, drags snap to the nearer side, programmatic changes stay quiet.
#include "engine/ControlSwitch.h"
#include "engine/Scene.h"
#include "support/HeadlessApp.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Vec2 kCentre{512, 384};

class ControlSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sizes matter to the tests: a 100-wide mask and a 40-wide thumb fix both the travel
        // and the area that takes taps.
        app.resources().write("ui/mask.png", testsupport::pngBytes(100, 40));
        app.resources().write("ui/on.png", testsupport::pngBytes(100, 40));
        app.resources().write("ui/off.png", testsupport::pngBytes(100, 40));
        app.resources().write("ui/thumb.png", testsupport::pngBytes(40, 40));
        scene = Scene::create();
        app.director().runWithScene(scene);
        toggle = ControlSwitch::create(Sprite::create("ui/mask.png"), Sprite::create("ui/on.png"),
                                       Sprite::create("ui/off.png"), Sprite::create("ui/thumb.png"),
                                       Label::create("On", "Arial", 16), Label::create("Off", "Arial", 16));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer unchecked.
        ASSERT_NE(toggle, nullptr);
        toggle->setPosition(kCentre);
        toggle->setValueChangedHandler([this](ControlSwitch* s) { changes.push_back(s->isOn()); });
        scene->addChild(toggle);
        app.step();
    }

    // Drags the finger by dx from the centre, one move per frame.
    void drag(float dx) {
        // The way is split in two so that the switch sees the finger in motion before it arrives.
        // The release repeats the last point and adds no travel.
        app.touchDown(0, kCentre);
        app.touchMove(0, kCentre + Vec2(dx / 2, 0));
        app.touchMove(0, kCentre + Vec2(dx, 0));
        app.touchUp(0, kCentre + Vec2(dx, 0));
    }

    std::vector<bool> changes;  // outlives the switch's handler
    testsupport::HeadlessApp app;
    Scene* scene = nullptr;
    ControlSwitch* toggle = nullptr;
};

TEST_F(ControlSwitchTest, ATapTogglesAndReportsOnce) {
    EXPECT_TRUE(toggle->isOn());
    app.tap(kCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
    // The value changes with the tap, but the thumb needs the slide's duration to arrive. Position
    // 0 is the off side and 1 the on side.
    app.advance(ControlSwitch::kSlideDuration);
    EXPECT_FLOAT_EQ(toggle->getThumbPosition(), 0);
    app.tap(kCentre);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ControlSwitchTest, SetOnReportsNothing) {
    // Without the second argument the thumb is in place at once; with true it slides, so the
    // second check has to advance first.
    toggle->setOn(false);
    EXPECT_FLOAT_EQ(toggle->getThumbPosition(), 0);
    toggle->setOn(true, true);
    EXPECT_TRUE(toggle->isOn());
    app.advance(ControlSwitch::kSlideDuration);
    EXPECT_FLOAT_EQ(toggle->getThumbPosition(), 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ControlSwitchTest, ADragSnapsToTheNearerSide) {
    // Travel is 60 points (100 wide, 40-wide thumb).
    const struct {
        float dx;
        bool on;
        std::vector<bool> changes;
    } cases[] = {{-20, true, {}}, {-45, false, {false}}, {25, false, {false}}, {50, true, {false, true}}};
    for (const auto& c : cases) {
        drag(c.dx);
        app.advance(ControlSwitch::kSlideDuration);
        EXPECT_EQ(toggle->isOn(), c.on) << c.dx;
        EXPECT_FLOAT_EQ(toggle->getThumbPosition(), c.on ? 1 : 0) << c.dx;
        EXPECT_EQ(changes, c.changes) << c.dx;
    }
}

TEST_F(ControlSwitchTest, DisabledOrOutsideTouchesDoNothing) {
    // The switch reaches 50 points to each side of its centre, so this tap lands 10 points beyond
    // its edge.
    app.tap(kCentre + Vec2(60, 0));
    toggle->setEnabled(false);
    app.tap(kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ControlSwitchTest, WhileTheDirectorIsPausedTheThumbJumps) {
    app.director().pause();
    // A slide could not progress while paused, so the thumb must be at its end without any time
    // being advanced.
    app.tap(kCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(toggle->getThumbPosition(), 0);
    app.director().resume();
}

}  // namespace
