// The timer node: it hangs on its node, drives a callback of another object, and stops once.
#include "view/scene/TimerNode.h"

#include "engine/Scene.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace {

class Target : public engine::Ref {
public:
    bool init() { return true; }
    int calls = 0;
    float lastDt = 0;
};

struct TimerNodeTest : ::testing::Test {
    testsupport::HeadlessApp app;
    engine::Scene* scene = nullptr;
    // The RefPtr keeps the target alive for the whole test; the callback from count() holds only a
    // raw pointer to it.
    engine::RefPtr<Target> target = engine::createAutoreleased<Target>();
    void SetUp() override {
        scene = engine::Scene::create();
        app.director().runWithScene(scene);
    }
    TimerNode::Selector count() {
        return [t = target.get()](float dt) {
            ++t->calls;
            t->lastDt = dt;
        };
    }
};

}  // namespace

TEST_F(TimerNodeTest, WithoutANodeNothingStartsOrStops) {
    // Held by a RefPtr because no node takes the timer as a child here, so nothing else would own
    // it across the frames.
    engine::RefPtr<TimerNode> timer = TimerNode::create();
    timer->StartScheduler(count(), target.get(), 0.1f, false);
    timer->StopScheduler();
    app.step(30);
    EXPECT_EQ(target->calls, 0);
    EXPECT_EQ(timer->getParent(), nullptr);
}

TEST_F(TimerNodeTest, HangsOnItsNodeAndCallsTheTargetEveryInterval) {
    TimerNode* timer = TimerNode::create();
    timer->SetScene(scene);
    timer->StartScheduler(count(), target.get(), 0.1f, false);
    EXPECT_EQ(timer->getParent(), scene);
    // Sixty frames give ten calls, so one 0.1 interval takes six frames. The other frame counts in
    // these tests follow from that.
    app.step(60);
    EXPECT_EQ(target->calls, 10);
    // The callback is given the time since its last call, about 0.1, and not the length of one
    // frame.
    EXPECT_NEAR(target->lastDt, 0.1f, 1e-6);
    // Pausing the node it hangs on does not stop a callback keyed on the target.
    scene->pauseSchedulerAndActions();
    app.step(12);
    EXPECT_EQ(target->calls, 12);
}

TEST_F(TimerNodeTest, StopTakesItOffItsNodeAndASecondStopDoesNothing) {
    engine::RefPtr<TimerNode> timer = TimerNode::create();
    timer->SetScene(scene);
    timer->StartScheduler(count(), target.get(), 0.1f, false);
    // Six frames allow one call. The 30 frames after the stop would add five more if the callback
    // were still scheduled.
    app.step(6);
    timer->StopScheduler();
    EXPECT_EQ(timer->getParent(), nullptr);
    timer->StopScheduler();
    app.step(30);
    EXPECT_EQ(target->calls, 1);
}

TEST_F(TimerNodeTest, APausedStartWaitsForTheTargetToResume) {
    TimerNode* timer = TimerNode::create();
    timer->SetScene(scene);
    timer->StartScheduler(count(), target.get(), 0.1f, true);
    app.step(30);
    EXPECT_EQ(target->calls, 0);
    // The callback is keyed on the target, so the target is what gets resumed, not the timer or
    // the scene. A full interval of six frames then passes before the first call.
    app.director().getScheduler().resumeTarget(target.get());
    app.step(6);
    EXPECT_EQ(target->calls, 1);
}

TEST_F(TimerNodeTest, OnceItsNodeHasLeftStoppingDoesNothing) {
    engine::RefPtr<TimerNode> timer = TimerNode::create();
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    timer->SetScene(holder);
    timer->StartScheduler(count(), target.get(), 0.1f, false);
    holder->removeFromParentAndCleanup(false);  // the timer node exits with it
    timer->StopScheduler();
    EXPECT_EQ(timer->getParent(), holder);
    app.step(12);
    EXPECT_EQ(target->calls, 2);  // still keyed on the target
    // The callback still runs and points at the target, so it is removed before the fixture lets
    // the target go.
    app.director().getScheduler().unscheduleAllForTarget(target.get());
}
