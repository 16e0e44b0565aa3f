/*
 * Checks the headless app on which other engine tests run: frame counting, node lookup, input
 * order and repeatable runs. Each test builds its own app and moves it on by stepping or
 * advancing. The last test plays a small random scene with equal and different seeds and compares
 * the outcomes.
 */
#include "support/HeadlessApp.h"

#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using testsupport::HeadlessApp;

TEST(HeadlessApp, AdvanceRoundsUpToWholeFrames) {
    struct Case { double seconds; uint64_t frames; };
    // At 60 frames a second, 0.1 s is 6 frames and 0.101 s is 6.06, rounded up to 7. A single
    // frame's length must give 1, so a tiny rounding error may not push it to 2.
    for (Case c : {Case{0.1, 6}, Case{0.101, 7}, Case{1.0 / 60, 1}, Case{0, 0}}) {
        HeadlessApp app;
        app.advance(c.seconds);
        EXPECT_EQ(app.frame(), c.frames) << c.seconds;
    }
}

TEST(HeadlessApp, FindsNodesByTagPath) {
    HeadlessApp app;
    Scene* scene = Scene::create();
    Node* one = Node::create();
    Node* two = Node::create();
    // The last argument is the tag. A path names one tag per level below the running scene, so
    // "2/2" finds nothing although a node tagged 2 exists further down.
    scene->addChild(one, 0, 1);
    one->addChild(two, 0, 2);
    app.director().runWithScene(scene);
    EXPECT_EQ(app.findByTagPath("1/2"), two);
    EXPECT_EQ(app.findByTagPath("1"), one);
    EXPECT_EQ(app.findByTagPath("1/3"), nullptr);
    EXPECT_EQ(app.findByTagPath("2/2"), nullptr);
}

TEST(HeadlessApp, InputArrivesInOrderAtStepTwo) {
    HeadlessApp app;
    std::vector<std::string> seen;
    app.director().setTextInputSink([&](const std::string& text) { seen.push_back("text " + text); });
    struct Claimer : Ref, TargetedTouchDelegate {
        std::vector<std::string>* seen = nullptr;
        bool init() { return true; }
        bool ccTouchBegan(Touch* t) override {
            seen->push_back("touch " + std::to_string(int(t->getLocation().x)));
            // Declines the touch; the test needs just the record of its arrival.
            return false;
        }
    };
    auto* claimer = createAutoreleased<Claimer>();
    claimer->seen = &seen;
    app.director().getTouchDispatcher().addTargetedDelegate(claimer, 0, false);
    GLView& view = app.director().getOpenGLView();
    // Text and touch are queued alternately before a single step, so the result shows one common
    // order and not one queue served after the other.
    view.queueText("第一");
    view.queueTouch(InputEvent::Kind::TouchBegan, 0, {7, 7});
    view.queueText("b");
    app.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"text 第一", "touch 7", "text b"}));
    app.typeText("c");
    EXPECT_EQ(seen.back(), "text c");
}

// A small seeded scenario: random moves, timers and posts. Returns its trace and a state hash.
static std::pair<std::vector<std::string>, uint64_t> scriptedRun(uint64_t seed) {
    HeadlessApp::Options options;
    options.seed = seed;
    HeadlessApp app(options);
    Scene* scene = Scene::create();
    std::vector<Node*> nodes;
    for (int i = 0; i < 5; ++i) {
        Node* n = Node::create();
        scene->addChild(n, 0, i);
        nodes.push_back(n);
    }
    // The observer is in no scene, so this reference keeps it alive during the run.
    RefPtr<Node> observer(Node::create());
    NotificationCenter::getInstance().addObserver(observer.get(), [](Ref*) {}, "moved");
    // Called every 0.1 s, so 5 s give 50 calls with one post each, which is the 50 expected below.
    // Posts of "idle" count too, although nobody observes them.
    scene->schedule("wander", [&](float) {
        // The draws come in a fixed order: node, distance, post. Adding or moving one changes the
        // whole run for a given seed.
        Random& lanes = Random::stream("lanes");
        Node* n = nodes[lanes.below(5)];
        n->runAction(MoveBy::create(0.2f, Vec2(float(lanes.uniformInt(-50, 50)), 0)));
        NotificationCenter::getInstance().postNotification(lanes.below(2) ? "moved" : "idle");
    }, 0.1f);
    app.director().runWithScene(scene);
    app.advance(5);
    uint64_t hash = 1469598103934665603ull;
    // Positions are rounded to thousandths and mixed in one after the other, so the hash depends
    // on the order of the nodes as well as on where they ended.
    for (Node* n : nodes) hash = (hash ^ static_cast<uint64_t>(std::llround(n->getPositionX() * 1000))) * 1099511628211ull;
    return {app.notifications(), hash};
}

TEST(HeadlessApp, SameSeedSameRun) {
    const auto first = scriptedRun(11);
    const auto again = scriptedRun(11);
    const auto other = scriptedRun(12);
    EXPECT_EQ(first.first.size(), 50u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first.second, other.second);
}
