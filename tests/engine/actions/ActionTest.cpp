#include "engine/Actions.h"
#include "engine/Containers.h"
#include "engine/Scene.h"

#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace engine;
using testsupport::HeadlessApp;

namespace {
// A node that shows animation frames and has a percentage, recording what it was told.
struct Shown : Node, AnimationFrameDisplay, PercentageTarget {
    std::vector<int> frames;
    std::vector<float> percentages;
    float percentage = 0;
    void displayAnimationFrame(Ref* frame) override { frames.push_back(static_cast<Integer*>(frame)->getValue()); }
    float getPercentage() const override { return percentage; }
    void setPercentage(float p) override {
        percentage = p;
        percentages.push_back(p);
    }
};

struct Stage {
    HeadlessApp app;
    Scene* scene = Scene::create();
    Stage() { app.director().runWithScene(scene); }
    template <class T = Node> T* add() {
        T* node = createAutoreleased<T>();
        scene->addChild(node);
        return node;
    }
};
}  // namespace

TEST(Actions, CompletionFrames) {
    struct Case { const char* what; float delay; uint64_t expectedOffset; };
    // Run in frame N: an instant action fires in N+1, a duration d completes in N + d/step + 1.
    const Case cases[] = {{"bare callfunc", 0, 1}, {"delay 0.4 then callfunc", 0.4f, 25}, {"delay 0.5", 0.5f, 31}};
    Stage stage;
    for (const Case& c : cases) {
        Node* node = stage.add();
        stage.app.step();
        const uint64_t n = stage.app.frame();
        uint64_t fired = 0;
        auto* call = CallFunc::create([&] { fired = stage.app.frame(); });
        node->runAction(c.delay > 0 ? static_cast<Action*>(Sequence::create(DelayTime::create(c.delay), call))
                                    : call);
        stage.app.step(40);
        EXPECT_EQ(fired - n, c.expectedOffset) << c.what;
    }
}

TEST(Actions, StopByTagStopsEveryTaggedActionAndCountsAsDone) {
    Stage stage;
    Node* node = stage.add();
    int fired = 0;
    std::vector<RefPtr<Action>> actions;
    for (int i = 0; i < 3; ++i) {
        Action* a = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++fired; }));
        a->setTag(3001);
        actions.emplace_back(node->runAction(a));
    }
    Action* other = node->runAction(DelayTime::create(1));
    EXPECT_EQ(node->getActionByTag(3001), actions[0].get()) << "the oldest";
    stage.app.step(2);
    node->stopActionByTag(3001);
    stage.app.step(20);
    EXPECT_EQ(fired, 0);
    for (auto& a : actions) EXPECT_TRUE(a->isDone());
    EXPECT_EQ(node->getActionByTag(3001), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_FALSE(other->isDone());
}

TEST(Actions, CallbackRemovingItsNodeEndsTheSequence) {
    Stage stage;
    struct Watched : Node {
        bool* destroyed = nullptr;
        ~Watched() override { *destroyed = true; }
    };
    bool destroyed = false;
    auto* node = stage.add<Watched>();
    node->destroyed = &destroyed;
    int later = 0;
    node->runAction(Sequence::create(CallFuncN::create([&](Node* n) {
                                         n->removeFromParentAndCleanup(true);
                                         // Still alive until the frame ends.
                                         EXPECT_FALSE(destroyed);
                                         EXPECT_EQ(n->getParent(), nullptr);
                                     }),
                                     CallFunc::create([&] { ++later; }), DelayTime::create(0.1f),
                                     CallFunc::create([&] { ++later; })));
    stage.app.step();
    EXPECT_TRUE(destroyed) << "released at the end of the frame";
    stage.app.step(10);
    EXPECT_EQ(later, 0);
}

TEST(Actions, UpdateWritingTheSamePropertyWins) {
    Stage stage;
    struct Pinned : Node {
        void update(float) override { setPositionY(42); }
    };
    auto* node = stage.add<Pinned>();
    node->scheduleUpdate();
    node->runAction(MoveTo::create(1, {300, 500}));
    stage.app.step(30);
    EXPECT_EQ(node->getPositionY(), 42);
    EXPECT_NEAR(node->getPositionX(), 145.f, 1e-3f) << "29 of 60 steps of x";
}

TEST(Actions, EdgeCases) {
    Stage stage;
    {
        SCOPED_TRACE("Blink stopped half way keeps the node visible");
        Node* node = stage.add();
        Action* blink = node->runAction(Blink::create(1, 5));
        bool hidden = false;
        for (int i = 0; i < 30; ++i) {
            stage.app.step();
            hidden = hidden || !node->isVisible();
        }
        EXPECT_TRUE(hidden);
        node->stopAction(blink);
        EXPECT_TRUE(node->isVisible());
    }
    {
        SCOPED_TRACE("FadeIn from 200 starts at 0");
        Node* node = stage.add();
        node->setOpacity(200);
        node->runAction(FadeIn::create(1));
        stage.app.step();
        EXPECT_EQ(node->getOpacity(), 0);
        stage.app.step(60);
        EXPECT_EQ(node->getOpacity(), 255);
    }
    {
        SCOPED_TRACE("RotateTo 350 to 10 passes 0");
        Node* node = stage.add();
        node->setRotation(350);
        node->runAction(RotateTo::create(0.2f, 10));
        float farthest = 0;
        for (int i = 0; i < 13; ++i) {
            stage.app.step();
            const float r = std::fmod(node->getRotation() + 360, 360.f);
            farthest = std::max(farthest, std::min(r, 360 - r));
        }
        EXPECT_LE(farthest, 10.f + 1e-3f);
        EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360.f), 10, 1e-3f);
    }
    {
        SCOPED_TRACE("5-frame Animate at 0.08 s in Speed(0.8) lasts 30 frames and ends on frame 4");
        auto* node = stage.add<Shown>();
        Animation* animation = Animation::create();
        for (int i = 0; i < 5; ++i) animation->addFrame(Integer::create(i));
        animation->setDelayPerUnit(0.08f);
        RefPtr<Action> speed(node->runAction(Speed::create(Animate::create(animation), 0.8f)));
        stage.app.step(30);
        EXPECT_FALSE(speed->isDone());
        stage.app.step();
        EXPECT_TRUE(speed->isDone());
        EXPECT_EQ(node->frames, (std::vector<int>{0, 1, 2, 3, 4}));
        stage.app.step(5);
        EXPECT_EQ(node->frames.back(), 4) << "never restores";
    }
    {
        SCOPED_TRACE("A 3-frame loop at 0.08 s in Speed(2) shows a frame every 0.04 s and never ends");
        auto* node = stage.add<Shown>();
        Animation* animation = Animation::create();
        for (int i = 0; i < 3; ++i) animation->addFrame(Integer::create(i));
        animation->setDelayPerUnit(0.08f);
        RefPtr<Action> speed(node->runAction(Speed::create(RepeatForever::create(Animate::create(animation)), 2.0f)));
        stage.app.step(25);  // 0.4 s, 0.8 s of the loop
        EXPECT_FALSE(speed->isDone());
        EXPECT_EQ(node->frames, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1}));
    }
    {
        SCOPED_TRACE("ProgressTo from 100 starts at 0; from 30 at 30");
        for (float start : {100.f, 30.f}) {
            auto* node = stage.add<Shown>();
            node->percentage = start;
            node->runAction(ProgressTo::create(0.5f, 80));
            stage.app.step(40);
            ASSERT_FALSE(node->percentages.empty());
            EXPECT_EQ(node->percentages.front(), start == 100 ? 0 : start);
            EXPECT_EQ(node->percentages.back(), 80);
        }
    }
}

TEST(Actions, SequenceNeverSkipsAChild) {
    Stage stage;
    Node* node = stage.add();
    std::vector<std::string> order;
    // Three children all crossed by the first real step (0.005 s < one frame).
    node->runAction(Sequence::create(MoveBy::create(0.005f, {10, 0}), CallFunc::create([&] {
                                         order.push_back("a x=" + std::to_string(int(node->getPositionX())));
                                     }),
                                     CallFunc::create([&] { order.push_back("b"); })));
    stage.app.step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"a x=10", "b"}));
}

TEST(Actions, RepeatForeverCarriesOvershoot) {
    Stage stage;
    Node* node = stage.add();
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }))));
    stage.app.advance(10);
    EXPECT_EQ(calls, 99) << "one frame for the first step, then one call every 6 frames";
    int repeats = 0;
    Node* other = stage.add();
    other->runAction(Repeat::create(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++repeats; })), 4));
    stage.app.step(60);
    EXPECT_EQ(repeats, 4);
}

TEST(Actions, OffStageActionsWaitAndGuardsSkip) {
    Stage stage;
    RefPtr<Node> node(Node::create());
    node->runAction(MoveBy::create(0.1f, {60, 0}));
    stage.app.step(10);
    EXPECT_EQ(node->getPositionX(), 0) << "waits for onEnter";
    stage.scene->addChild(node.get());
    stage.app.step(10);
    EXPECT_EQ(node->getPositionX(), 60);

    int calls = 0;
    for (bool keepGuard : {true, false}) {
        RefPtr<Integer> guard(Integer::create(0));
        stage.app.step();  // drains the pool: the handle is the only owner
        node->runAction(CallFunc::create([&] { ++calls; }, guard.get()));
        if (!keepGuard) guard.reset();
        stage.app.step(2);
    }
    EXPECT_EQ(calls, 1) << "the call whose guard was released is skipped";
}

TEST(Actions, SpawnEaseAndJumps) {
    Stage stage;
    Node* node = stage.add();
    node->runAction(Spawn::create(MoveBy::create(0.5f, {100, 0}), ScaleTo::create(1, 3), FadeTo::create(0.2f, 0)));
    stage.app.step(31);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getScale(), 2, 1e-3f);
    stage.app.step(30);
    EXPECT_EQ(node->getScale(), 3);

    Node* eased = stage.add();
    eased->runAction(EaseSineOut::create(MoveTo::create(1, {100, 0})));
    stage.app.step(31);
    EXPECT_NEAR(eased->getPositionX(), 100 * std::sin(0.5 * 3.14159265 / 2), 1e-2);

    Node* jumper = stage.add();
    jumper->runAction(JumpBy::create(1, {100, 0}, 50, 2));
    stage.app.step(16);
    EXPECT_NEAR(jumper->getPositionY(), 50, 1e-3f) << "top of the first jump";
    stage.app.step(45);
    EXPECT_EQ(jumper->getPosition(), Vec2(100, 0));
}

TEST(Actions, RepeatOfAnInstantActionIsBoundedPerFrame) {
    struct Case {
        unsigned times;
        std::vector<unsigned> perFrame;  // calls in each of the first frames after the run
    };
    const unsigned most = Repeat::kMostInstantRunsPerStep;
    const Case cases[] = {
        {3, {3, 0}},
        {most, {most, 0}},
        {most + 5, {most, 5, 0}},
        {Scheduler::kRepeatForever, {most, most, most}},
    };
    Stage stage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        Node* node = stage.add();
        unsigned calls = 0;
        Action* repeat = node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), c.times));
        const RefPtr<Action> keep(repeat);
        for (const unsigned expected : c.perFrame) {
            calls = 0;
            stage.app.step();
            EXPECT_EQ(calls, expected);
        }
        node->stopAllActions();
        EXPECT_TRUE(repeat->isDone());
    }
}

TEST(Actions, RepeatOfANeverEndingDelayDoesNotOverflow) {
    Stage stage;
    Node* node = stage.add();
    bool fired = false;
    auto* wait = Sequence::create(DelayTime::create(std::numeric_limits<float>::infinity()),
                                  CallFunc::create([&] { fired = true; }));
    Action* repeat = node->runAction(Repeat::create(wait, 1u << 20));
    stage.app.step(60);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(repeat->isDone());
}
