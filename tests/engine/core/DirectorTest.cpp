#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/MainThread.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/Probes.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;
using namespace testsupport;

namespace {
struct Noted : Ref {
    EventLog* log = nullptr;
    bool init() { return true; }
    ~Noted() override { log->push_back("destructor"); }
};

// A full-window layer whose touch handler runs a callback.
struct TouchLayer : Layer {
    std::function<void()> onTouch;
    bool init() override {
        setTouchEnabled(true);
        return Layer::init();
    }
    void registerWithTouchDispatcher() override {
        Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
    }
    bool ccTouchBegan(Touch*) override {
        if (onTouch) onTouch();
        return true;
    }
};

struct Updating : Node {
    EventLog* log = nullptr;
    void update(float) override { log->push_back("update"); }
};
}  // namespace

TEST(Director, FrameStepsRunInOrder) {
    EventLog log;
    HeadlessApp app;
    RefPtr<ProbeScene> next(ProbeScene::create(&log, "new"));
    auto* old = ProbeScene::create(&log, "old");
    auto* layer = createAutoreleased<TouchLayer>();
    layer->onTouch = [&] {
        log.push_back("touch");
        app.director().replaceScene(next.get());
        log.push_back(app.director().getRunningScene() == old ? "still old" : "replaced too early");
    };
    old->addChild(layer);
    auto* updating = createAutoreleased<Updating>();
    updating->log = &log;
    old->addChild(updating);
    updating->scheduleUpdate();
    updating->schedule("timer", [&](float) {
        log.push_back("timer");
        auto* noted = createAutoreleased<Noted>();
        noted->log = &log;
    });
    app.director().runWithScene(old);
    app.step();
    updating->runAction(CallFunc::create([&] { log.push_back("action"); }));
    MainThread::post([&] { log.push_back("main thread"); });
    app.director().getOpenGLView().queueTouch(InputEvent::Kind::TouchBegan, 0, {10, 10});
    log.clear();
    app.step();
    EXPECT_EQ(log, (EventLog{"main thread", "touch", "still old", "action", "update", "timer",
                             "old.onExitTransitionDidStart", "old.onExit", "old.cleanup", "new.onEnter",
                             "new.onEnterTransitionDidFinish", "new.draw", "destructor"}));
}

TEST(Director, TimerFromTheNewScenesInitCountsFromItsEnter) {
    EventLog log;
    HeadlessApp app;
    app.director().runWithScene(Scene::create());
    app.step();
    struct TimedScene : ProbeScene {
        TimedScene(EventLog* l) : ProbeScene(l, "timed") {
            schedule("t", [this](float) { note("timer"); }, 0.1f, 0);
        }
    };
    auto timed = RefPtr<TimedScene>::adopt(new TimedScene(&log));
    app.step(3);  // created off stage: its timer waits
    app.director().replaceScene(timed.get());
    EXPECT_NE(app.director().getRunningScene(), timed.get()) << "applied at step 4, never inside the caller";
    app.step();
    EXPECT_EQ(app.director().getRunningScene(), timed.get());
    const uint64_t entered = app.frame();
    ASSERT_TRUE(app.runUntil([&] { return std::count(log.begin(), log.end(), "timed.timer") > 0; }, 20));
    EXPECT_EQ(app.frame() - entered, 6u);
}

TEST(Director, PauseFreezesTimersAndActionsButNotDrawing) {
    EventLog log;
    HeadlessApp app;
    auto* scene = ProbeScene::create(&log, "scene");
    auto* updating = createAutoreleased<Updating>();
    updating->log = &log;
    scene->addChild(updating);
    updating->scheduleUpdate();
    updating->runAction(MoveBy::create(1, {60, 0}));
    app.director().runWithScene(scene);
    app.step(2);
    app.director().pause();
    log.clear();
    const float x = updating->getPositionX();
    app.step(5);
    EXPECT_EQ(log, EventLog(5, "scene.draw"));
    EXPECT_EQ(updating->getPositionX(), x);
    app.director().resume();
    app.step();
    EXPECT_EQ(updating->getPositionX(), x + 1) << "paused time never counts";
}

TEST(Director, StoppedAnimationRunsNoFrames) {
    HeadlessApp app;
    app.director().runWithScene(Scene::create());
    app.step();
    const int drawn = app.renderer().framesDrawn();
    app.director().stopAnimation();
    app.step(10);
    EXPECT_EQ(app.renderer().framesDrawn(), drawn);
    app.director().startAnimation();
    app.step();
    EXPECT_EQ(app.renderer().framesDrawn(), drawn + 1);
}

TEST(Director, LastReplaceRequestWins) {
    EventLog log;
    HeadlessApp app;
    LogCapture logs;
    app.director().runWithScene(Scene::create());
    auto* loser = ProbeScene::create(&log, "loser");
    auto* winner = ProbeScene::create(&log, "winner");
    app.director().replaceScene(loser);
    app.director().replaceScene(winner);
    app.step();
    EXPECT_EQ(app.director().getRunningScene(), winner);
    EXPECT_EQ(std::count(log.begin(), log.end(), "loser.cleanup"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "loser.onEnter"), 0);
    EXPECT_EQ(logs.count("superseded"), 1);
}

TEST(Director, RunOnMainThreadFromAnotherThreadRunsAtStepOne) {
    HeadlessApp app;
    std::thread::id ranOn;
    std::thread([&] { Director::runOnMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    app.step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(GLView, NoBorderFitsAndMapsWindowPixels) {
    struct Case { Size frame, design; float scale; Rect viewport; Vec2 pixel, point; };
    const Case cases[] = {
        {{1024, 768}, {1024, 768}, 1, {0, 0, 1024, 768}, {0, 0}, {0, 768}},
        {{2048, 1536}, {1024, 768}, 2, {0, 0, 2048, 1536}, {1024, 768}, {512, 384}},
        // Wider window: width fits, height overflows and is cropped evenly.
        {{1280, 720}, {1024, 768}, 1.25f, {0, -120, 1280, 960}, {0, 0}, {0, 672}},
        // Taller window: height fits, width cropped.
        {{800, 800}, {1024, 768}, 800.f / 768, {-133.333f, 0, 1066.667f, 800}, {400, 400}, {512, 384}},
    };
    for (const Case& c : cases) {
        GLView view;
        view.setFrameSize(c.frame.width, c.frame.height);
        view.setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::NoBorder);
        EXPECT_FLOAT_EQ(view.getScaleX(), c.scale);
        EXPECT_NEAR(view.getViewPortRect().minX(), c.viewport.minX(), 1e-2);
        EXPECT_NEAR(view.getViewPortRect().minY(), c.viewport.minY(), 1e-2);
        EXPECT_NEAR(view.getViewPortRect().size.width, c.viewport.size.width, 1e-2);
        EXPECT_NEAR(view.getViewPortRect().size.height, c.viewport.size.height, 1e-2);
        const Vec2 p = view.windowToDesign(c.pixel);
        EXPECT_NEAR(p.x, c.point.x, 1e-2);
        EXPECT_NEAR(p.y, c.point.y, 1e-2);
    }
}

TEST(Director, MeasuredStepsAreClampedAndRestartRunsOneInterval) {
    HeadlessApp app;
    Clock& clock = Clock::getInstance();
    const Ticks start = clock.frameTicks();
    app.director().mainLoop(2.5);
    EXPECT_EQ(clock.frameTicks() - start, secondsToTicks(0.1));
    app.director().stopAnimation();
    app.director().startAnimation();
    app.director().mainLoop(30);
    EXPECT_EQ(clock.frameTicks() - start, secondsToTicks(0.1) + 1000);
}

TEST(DirectorFrameTasks, RunEveryFrameWhilePausedOrUndrawnUntilTheyStop) {
    HeadlessApp app;
    app.director().runWithScene(Scene::create());
    struct Case {
        bool paused;
        bool renderer;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "paused " << c.paused << ", renderer " << c.renderer);
        if (c.paused) app.director().pause();
        app.director().setRenderer(c.renderer ? &app.renderer() : nullptr);
        int runs = 0;
        int laterRuns = 0;
        app.director().addFrameTask(nullptr, [&] {
            // Added from a task: starts next frame.
            if (++runs == 1) app.director().addFrameTask(nullptr, [&] { return ++laterRuns < 2; });
            return runs < 3;
        });
        app.step();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(laterRuns, 0);
        app.step(5);
        EXPECT_EQ(runs, 3);
        EXPECT_EQ(laterRuns, 2);
        app.director().resume();
    }
    app.director().setRenderer(&app.renderer());
}

TEST(DirectorFrameTasks, OwnerIsKeptUntilTheTaskStopsAndEndDropsTasks) {
    HeadlessApp app;
    app.director().runWithScene(Scene::create());
    WeakRef<Node> owner(Node::create());
    int runs = 0;
    app.director().addFrameTask(owner.get(), [&] { return ++runs < 2; });
    app.step();
    EXPECT_TRUE(owner.get()) << "retained while the task runs";
    app.step();
    EXPECT_FALSE(owner.get()) << "released once the task stopped";
    EXPECT_EQ(runs, 2);
    int afterEnd = 0;
    app.director().addFrameTask(nullptr, [&] { return ++afterEnd > 0; });
    app.director().end();
    app.step();
    app.director().runWithScene(Scene::create());
    app.step(3);
    EXPECT_EQ(afterEnd, 1) << "the ended run's tasks are gone";
}
