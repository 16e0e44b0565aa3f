/*
 * Steps a headless director through fades between scenes and checks hook order, cover opacity,
 * input blocking, and what becomes of replace requests made during a fade or for the scene already
 * running. Each case installs a scene, hands replaceScene a fade or a plain scene, and then
 * advances whole frames, because the change shows only once the app steps. Frame counts follow
 * from 60 frames a second, so a 0.5 s fade ends 30 frames after its first. Probe scenes and touch
 * layers append to an EventLog that the assertions read.
 */
#include "engine/TransitionFade.h"

#include "engine/Director.h"
#include "engine/Layer.h"

#include "support/HeadlessApp.h"
#include "support/Probes.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;
using namespace testsupport;

namespace {
struct Grabber : Layer {
    // Must be set before the first touch arrives, as the callbacks write through it without
    // testing it.
    EventLog* log = nullptr;
    bool init() override {
        setTouchEnabled(true);
        return Layer::init();
    }
    void registerWithTouchDispatcher() override {
        Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
    }
    bool ccTouchBegan(Touch*) override {
        log->push_back("began");
        // Claiming the touch is what makes the later ended or cancelled callback come to this
        // layer.
        return true;
    }
    void ccTouchEnded(Touch*) override { log->push_back("ended"); }
    void ccTouchCancelled(Touch*) override { log->push_back("cancelled"); }
};
}  // namespace

TEST(TransitionFade, HooksFireInTheExpectedFrames) {
    EventLog log;
    HeadlessApp app;
    app.director().runWithScene(ProbeScene::create(&log, "old"));
    app.step();
    auto* next = ProbeScene::create(&log, "new");
    // The fade starts in the next step, so N is the frame number that step will have.
    const uint64_t n = app.frame() + 1;
    app.director().replaceScene(TransitionFade::create(0.5f, next));
    // Each hook with the frame it ran in, relative to N.
    std::map<std::string, uint64_t> at;
    // Forty steps reach N + 39, past the end at N + 30, so a hook up to nine frames late is still
    // recorded and shows its wrong frame.
    for (int i = 0; i < 40; ++i) {
        log.clear();
        app.step();
        for (const auto& e : log) {
            // emplace keeps the first frame a hook is seen in and ignores repeats.
            if (e.find(".draw") == std::string::npos) at.emplace(e, app.frame() - n);
        }
        if (i == 0) {
            EXPECT_EQ(app.director().getRunningScene(), next) << "the incoming scene, once entered";
        }
    }
    const std::map<std::string, uint64_t> expected = {
        {"old.onExitTransitionDidStart", 0}, {"new.onEnter", 0}, {"old.onExit", 30},
        {"old.cleanup", 30}, {"new.onEnterTransitionDidFinish", 30}};
    EXPECT_EQ(at, expected);
    EXPECT_FALSE(app.director().isInTransition());
}

TEST(TransitionFade, CoverRisesThenFalls) {
    HeadlessApp app;
    app.director().runWithScene(Scene::create());
    // The extra reference lets coverAlpha() be read in the last step too, when the director is
    // finished with the fade.
    RefPtr<TransitionFade> fade(TransitionFade::create(0.5f, Scene::create()));
    app.director().replaceScene(fade.get());
    std::vector<int> alphas;
    for (int i = 0; i < 31; ++i) {
        app.step();
        alphas.push_back(fade->coverAlpha());
    }
    EXPECT_EQ(alphas[0], 0);
    EXPECT_EQ(alphas[15], 255);
    EXPECT_EQ(alphas[30], 0);
    // Samples 0 to 15 may not fall; read backwards, samples 30 down to 15 may not fall either. The
    // peak at 15 belongs to both halves.
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.begin() + 16));
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rbegin() + 16));
}

TEST(TransitionFade, SuspendsInput) {
    EventLog log;
    HeadlessApp app;
    Scene* old = Scene::create();
    auto* grabber = createAutoreleased<Grabber>();
    grabber->log = &log;
    old->addChild(grabber);
    RefPtr<Scene> next(Scene::create());
    auto* late = createAutoreleased<Grabber>();
    late->log = &log;
    next->addChild(late);
    app.director().runWithScene(old);
    app.touchDown(0, {5, 5});
    app.director().replaceScene(TransitionFade::create(0.5f, next.get()));
    app.step();
    EXPECT_EQ(log, (EventLog{"began", "cancelled"})) << "a held touch gets one cancel";
    app.touchUp(0, {5, 5});
    app.tap({5, 5});
    app.keyBack();
    EXPECT_EQ(log.size(), 2u) << "mid-fade input reaches nobody";
    // The step above was the fade's first frame, so 30 more reach its last. The tap after that
    // must give one began and ended pair, so just one of the two layers may answer it.
    app.step(30);
    app.tap({5, 5});
    EXPECT_EQ(log, (EventLog{"began", "cancelled", "began", "ended"}));
}

TEST(TransitionFade, ReplaceRequestedMidwayRunsRightAfter) {
    EventLog log;
    HeadlessApp app;
    app.director().runWithScene(Scene::create());
    app.director().replaceScene(TransitionFade::create(0.2f, ProbeScene::create(&log, "middle")));
    app.step(3);
    RefPtr<ProbeScene> last(ProbeScene::create(&log, "last"));
    app.director().replaceScene(last.get());
    // 0.2 s is 12 frames: the first three steps were frames 0 to 2, these nine are 3 to 11, and
    // the next is frame 12, where the fade ends.
    app.step(9);
    EXPECT_NE(app.director().getRunningScene(), last.get()) << "waits for the fade";
    app.step();
    EXPECT_EQ(app.director().getRunningScene(), last.get()) << "in the frame the fade ends";
    EXPECT_EQ(std::count(log.begin(), log.end(), "last.onEnter"), 1);
    // find returns end() for an absent entry, so this comparison alone would pass without
    // last.onEnter; the count above rules that out.
    EXPECT_EQ(std::find(log.begin(), log.end(), "middle.onEnterTransitionDidFinish") <
                  std::find(log.begin(), log.end(), "last.onEnter"),
              true);
}

TEST(TransitionFade, ReplacingWithTheRunningSceneIsRefused) {
    HeadlessApp app;
    struct Counted : Scene {
        int enters = 0;
        int cleanups = 0;
        void onEnter() override {
            ++enters;
            Scene::onEnter();
        }
        void cleanup() override {
            ++cleanups;
            Scene::cleanup();
        }
    };
    auto* scene = createAutoreleased<Counted>();
    app.director().runWithScene(scene);
    int ticks = 0;
    scene->schedule("tick", [&ticks](float) { ++ticks; }, 0);
    // The counters are not reset between passes, so the single enter covers the first run and both
    // refused requests.
    for (const bool fade : {true, false}) {
        SCOPED_TRACE(fade);
        if (fade) app.director().replaceScene(TransitionFade::create(0.5f, scene));
        else app.director().replaceScene(scene);
        app.step(40);
        EXPECT_EQ(app.director().getRunningScene(), scene);
        EXPECT_TRUE(scene->isRunning());
        EXPECT_EQ(scene->enters, 1);
        EXPECT_EQ(scene->cleanups, 0);
        const int before = ticks;
        app.step();
        EXPECT_EQ(ticks, before + 1) << "its timers still run";
    }
}
