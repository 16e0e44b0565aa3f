/*
 * Steps a headless app frame by frame and compares the frame numbers in which scheduled callbacks
 * fire. The expected numbers follow from 60 frames per second, so 0.1 s is six frames. Entries
 * belong to a target and, for timers, a name; they end when unscheduled, when their repeats run
 * out or when the target dies. Callbacks write to locals captured by reference, so an entry must
 * not fire after its test's locals are gone. The last test checks the conversion from seconds to
 * ticks without an app.
 */
#include "engine/Containers.h"
#include "engine/Scheduler.h"

#include "engine/CallFunc.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace engine;
using testsupport::HeadlessApp;

namespace {
// frames holds the app frame of each call, and dtSum adds up the dt values passed in.
struct Calls {
    std::vector<uint64_t> frames;
    double dtSum = 0;
};

// The callback keeps references to both arguments, so they must outlive the entry it is scheduled
// under.
Scheduler::Callback recorder(HeadlessApp& app, Calls& calls) {
    return [&](float dt) {
        calls.frames.push_back(app.frame());
        calls.dtSum += dt;
    };
}
}  // namespace

TEST(Scheduler, IntervalTimersLandOnExactFrames) {
    struct Case { float interval; int frames; size_t calls; std::vector<uint64_t> first; double lastSecond; };
    // An interval that is no whole number of frames must not drift. 0.04 s is 2.4 frames, so calls
    // fall due at 2.4, 4.8, 7.2, 9.6 and 12 and land on frames 3, 5, 8, 10 and 12. Over 480 frames
    // that makes 200 calls, where rounding each interval up to 3 frames would give 160. With 0.3 s
    // the 26th call is at frame 468, which is 7.8 s.
    const Case cases[] = {
        {0.1f, 480, 80, {6, 12, 18}, 8},
        {0.08f, 480, 100, {5, 10, 15, 20, 24}, 8},
        {0.04f, 480, 200, {3, 5, 8, 10, 12}, 8},
        {0.3f, 480, 26, {18, 36}, 7.8},
        // Ten virtual minutes.
        {0.04f, 36000, 15000, {3}, 600},
        {0.08f, 36000, 7500, {5}, 600},
        {0.1f, 36000, 6000, {6}, 600},
    };
    HeadlessApp app;
    for (const Case& c : cases) {
        RefPtr<Ref> target(createAutoreleased<Integer>(0));
        Calls calls;
        // One app serves all cases, so frames are counted from the start of each case.
        const uint64_t start = app.frame();
        app.director().getScheduler().schedule(target.get(), "t", [&](float dt) {
            calls.frames.push_back(app.frame() - start);
            calls.dtSum += dt;
        }, c.interval);
        app.step(c.frames);
        // The callback refers to this iteration's locals, so it has to be removed before they go.
        app.director().getScheduler().unscheduleAllForTarget(target.get());
        ASSERT_EQ(calls.frames.size(), c.calls) << c.interval;
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(calls.frames[i], c.first[i]) << c.interval;
        // dt is time since the previous call, so the sum is the time of the last call (within a
        // tick, plus float rounding of each dt).
        EXPECT_NEAR(calls.dtSum, c.lastSecond, 1.0 / kTicksPerSecond + 2e-9 * static_cast<double>(c.calls))
            << c.interval;
        EXPECT_EQ(static_cast<double>(calls.frames.back()) / 60, c.lastSecond) << c.interval;
    }
}

TEST(Scheduler, RepeatAndDelay) {
    HeadlessApp app;
    RefPtr<Ref> target(createAutoreleased<Integer>(0));
    Calls calls;
    // 15 repeats follow the first call, which makes 16. The delay of 1.8 s puts the first at frame
    // 108, and 15 steps of 3 frames put the last at 153.
    app.director().getScheduler().schedule(target.get(), "t", recorder(app, calls), 0.05f, 15, 1.8f);
    app.step(300);
    ASSERT_EQ(calls.frames.size(), 16u);
    EXPECT_EQ(calls.frames.front(), 108u);
    EXPECT_EQ(calls.frames.back(), 153u);
}

TEST(Scheduler, UpdatesRunByPriorityThenRegistration) {
    HeadlessApp app;
    std::vector<int> order;
    std::vector<RefPtr<Ref>> targets;
    Scheduler& s = app.director().getScheduler();
    for (int priority : {5, 0, -1, 0}) {
        targets.emplace_back(createAutoreleased<Integer>(0));
        // Read after the target is added, so ids run from 1 to 4 in order of registration.
        const int id = static_cast<int>(targets.size());
        s.scheduleUpdate(targets.back().get(), priority, [&order, id](float) { order.push_back(id); });
    }
    app.step();
    // Lower priorities run first: id 3 has -1, ids 2 and 4 share 0 and keep their order, and id 1
    // has 5.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
}

TEST(Scheduler, ScheduleOnceFromAnUpdateRunsNextFrame) {
    HeadlessApp app;
    RefPtr<Ref> target(createAutoreleased<Integer>(0));
    Scheduler& s = app.director().getScheduler();
    Calls calls;
    s.scheduleUpdate(target.get(), 0, [&](float) {
        // Interval 0 makes the entry due immediately, yet it must wait for frame 4 and not join
        // the pass that is creating it.
        if (app.frame() == 3) s.scheduleOnce(target.get(), "once", recorder(app, calls), 0);
    });
    app.step(10);
    EXPECT_EQ(calls.frames, std::vector<uint64_t>{4});
}

TEST(Scheduler, EntriesFromAnActionCallbackStartNextFrame) {
    // Actions open step 3: what their callbacks schedule waits for the next pass, as from an update.
    HeadlessApp app;
    RefPtr<Node> node(Node::create());
    app.director().runWithScene(Scene::create());
    app.director().getRunningScene()->addChild(node.get());
    Scheduler& s = app.director().getScheduler();
    Calls once, interval, updates;
    // Two frames pass first, so the action added below fires in frame 3.
    app.step(2);
    node->runAction(CallFunc::create([&] {
        s.scheduleOnce(node.get(), "once", recorder(app, once), 0);
        s.schedule(node.get(), "interval", recorder(app, interval), 0.1f, 0);
        s.scheduleUpdate(node.get(), 0, recorder(app, updates));
    }));
    app.step(10);
    EXPECT_EQ(once.frames, std::vector<uint64_t>{4}) << "the action fired in frame 3";
    // The 0.1 s are six frames counted from frame 3. A repeat count of 0 means one call, so
    // nothing follows in the remaining frames.
    EXPECT_EQ(interval.frames, std::vector<uint64_t>{9});
    ASSERT_FALSE(updates.frames.empty());
    EXPECT_EQ(updates.frames.front(), 4u);
    // The update entry has no end of its own, and the Calls it writes to are destroyed before the
    // app.
    s.unscheduleAllForTarget(node.get());
}

TEST(Scheduler, UnscheduleInsideAPass) {
    HeadlessApp app;
    RefPtr<Ref> target(createAutoreleased<Integer>(0));
    Scheduler& s = app.director().getScheduler();
    int self = 0, victim = 0;
    s.schedule(target.get(), "self", [&](float) {
        ++self;
        // "self" was registered first, so it runs while "victim" is still due in the same pass.
        // Both removals must hold at once: the running entry never returns and the waiting one is
        // skipped.
        s.unschedule(target.get(), "self");
        s.unschedule(target.get(), "victim");
    }, 0);
    s.schedule(target.get(), "victim", [&](float) { ++victim; }, 0);
    app.step(5);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(victim, 0);
}

TEST(Scheduler, NonNodeTargetIgnoresScenesStopsUnderPauseAndDiesQuietly) {
    HeadlessApp app;
    app.director().runWithScene(Scene::create());
    auto* target = createAutoreleased<Integer>(0);
    // The pool's reference goes during the frames below, so this one keeps the target alive until
    // the explicit release makes it the last.
    target->retain();
    int calls = 0;
    app.director().getScheduler().schedule(target, "t", [&](float) { ++calls; }, 0);
    app.director().replaceScene(Scene::create());
    app.step(3);
    EXPECT_EQ(calls, 3) << "scene changes do not touch it";
    app.director().pause();
    app.step(3);
    EXPECT_EQ(calls, 3) << "global pause";
    app.director().resume();
    target->release();
    app.step(3);
    EXPECT_EQ(calls, 3) << "never called after its last release";
}

TEST(Scheduler, GlobalPauseTimeNeverCounts) {
    HeadlessApp app;
    RefPtr<Ref> target(createAutoreleased<Integer>(0));
    Calls calls;
    app.director().getScheduler().schedule(target.get(), "t", recorder(app, calls), 0.1f);
    app.step(3);
    app.director().pause();
    app.step(100);
    app.director().resume();
    app.step(3);
    // Three frames count before the pause and three after it, which completes the six of 0.1 s.
    // The app's own frame number runs on through the 100 paused ones: 3 + 100 + 3 = 106.
    EXPECT_EQ(calls.frames, std::vector<uint64_t>{106});
}

TEST(Scheduler, NodeTimersWaitForTheStage) {
    HeadlessApp app;
    RefPtr<Scene> scene(Scene::create());
    Calls calls;
    scene->schedule("t", recorder(app, calls), 0.1f);
    // The scene is not running yet, so these ten frames do not count towards the interval. Its six
    // frames start with runWithScene, giving frame 16.
    app.step(10);
    EXPECT_TRUE(calls.frames.empty());
    app.director().runWithScene(scene.get());
    app.step(6);
    EXPECT_EQ(calls.frames, std::vector<uint64_t>{16});
}

TEST(Scheduler, NodeRemovingItselfAndItsParentInsideItsTimer) {
    HeadlessApp app;
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    scene->addChild(parent);
    parent->addChild(child);
    int calls = 0, sibling = 0;
    child->schedule("leave", [&, child](float) {
        ++calls;
        // After both removals nothing in the tree owns the child, yet its callback is still
        // running. The node has to survive until the callback returns, which the getParent call
        // relies on.
        child->removeFromParentAndCleanup(true);
        parent->removeFromParentAndCleanup(true);
        EXPECT_EQ(child->getParent(), nullptr) << "still readable inside the callback";
    }, 0.05f);
    // Scheduled after "leave" with the same interval, so both fall due in the same pass and this
    // one comes second.
    parent->schedule("sibling", [&](float) { ++sibling; }, 0.05f);
    app.director().runWithScene(scene);
    app.step(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sibling, 0) << "its parent's later timer in the same pass never runs";
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// An interval or delay beyond the tick range must mean "never". If the conversion wrapped to zero
// or a negative number, the timer would fire within the 120 frames stepped here.
TEST(Scheduler, AnIntervalTooLongToCountNeverFires) {
    struct Case {
        const char* what;
        double interval;
        double delay;
    };
    const Case cases[] = {
        {"infinite interval", std::numeric_limits<double>::infinity(), 0},
        {"largest float interval", std::numeric_limits<float>::max(), 0},
        {"a thousand years", 1000.0 * 365 * 86400, 0},
        {"infinite delay", 0.1, std::numeric_limits<double>::infinity()},
    };
    HeadlessApp app;
    for (const Case& c : cases) {
        RefPtr<Ref> target(createAutoreleased<Integer>(0));
        Calls calls;
        app.director().getScheduler().schedule(target.get(), "never", recorder(app, calls), static_cast<float>(c.interval),
                                              Scheduler::kRepeatForever, static_cast<float>(c.delay));
        app.step(120);
        EXPECT_TRUE(calls.frames.empty()) << c.what;
        app.director().getScheduler().unscheduleAllForTarget(target.get());
    }
}

TEST(Ticks, SecondsSaturateInsteadOfOverflowing) {
    struct Case {
        double seconds;
        Ticks ticks;
    };
    // 0.1 s giving 6000 ticks means 60000 per second, or 1000 for each frame at 60 a second. NaN
    // and negative input become 0, and anything at or above the limit becomes kForeverTicks.
    // Converting an out-of-range double to an integer is undefined in C++, so the limits have to
    // be applied before the cast.
    const Case cases[] = {
        {0.1, 6000},
        {-1, 0},
        {std::nan(""), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::infinity(), kForeverTicks},
        {1e300, kForeverTicks},
        {static_cast<double>(kForeverTicks) / kTicksPerSecond, kForeverTicks},
    };
    for (const Case& c : cases) EXPECT_EQ(secondsToTicks(c.seconds), c.ticks) << c.seconds;
}
