#include "engine/Actions.h"
#include "engine/Draw.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/Probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using namespace testsupport;

namespace {
void expectNear(Vec2 a, Vec2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
}  // namespace

TEST(Node, DrawOrderIsZThenArrivalAndReorderStampsArrival) {
    EventLog log;
    HeadlessApp app;
    Scene* scene = Scene::create();
    struct Add { const char* name; int z; };
    for (Add a : {Add{"a", 0}, Add{"b", -1}, Add{"c", 0}, Add{"d", 1}, Add{"e", -1}}) {
        scene->addChild(ProbeNode::create(&log, a.name), a.z, a.name[0]);
    }
    scene->reorderChild(scene->getChildByTag('a'), 0);
    app.director().runWithScene(scene);
    log.clear();
    app.step();
    EXPECT_EQ(log, (EventLog{"b.draw", "e.draw", "c.draw", "a.draw", "d.draw"}));
}

TEST(Node, ChildrenWithNegativeZDrawBeforeTheParent) {
    EventLog log;
    HeadlessApp app;
    auto* parent = ProbeNode::create(&log, "parent");
    parent->addChild(ProbeNode::create(&log, "front"), 2);
    parent->addChild(ProbeNode::create(&log, "back"), -2);
    Scene* scene = Scene::create();
    scene->addChild(parent);
    app.director().runWithScene(scene);
    log.clear();
    app.step();
    EXPECT_EQ(log, (EventLog{"back.draw", "parent.draw", "front.draw"}));
}

TEST(Node, TransformsAndBoxes) {
    AutoreleasePool::Scope pool;
    Node* sprite = Node::create();
    sprite->setContentSize({40, 20});
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(100, 50);
    sprite->setScale(2);
    EXPECT_EQ(sprite->boundingBox(), Rect(60, 30, 80, 40));

    Node* turned = Node::create();
    turned->setRotation(90);
    expectNear(turned->convertToWorldSpace({10, 0}), {0, -10});

    // A layer ignores its anchor for position but still scales about it.
    Node* layer = Node::create();
    layer->setContentSize({100, 100});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->ignoreAnchorPointForPosition(true);
    layer->setPosition(10, 0);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 0});
    layer->setScale(2);
    expectNear(layer->convertToWorldSpace({50, 50}), {60, 50});
}

TEST(Node, WorldToNodeToWorldRoundTrip) {
    AutoreleasePool::Scope pool;
    Node* root = Node::create();
    root->setPosition(30, -20);
    root->setRotation(33);
    root->setScaleX(1.5f);
    Node* child = Node::create();
    child->setContentSize({64, 32});
    child->setAnchorPoint({0.25f, 0.75f});
    child->setPosition(12, 7);
    child->setRotation(-71);
    child->setScaleY(0.4f);
    root->addChild(child);
    for (Vec2 world : {Vec2(0, 0), Vec2(512, 384), Vec2(-100, 900)}) {
        expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world, 1e-3f);
        expectNear(child->convertToWorldSpaceAR(child->convertToNodeSpaceAR(world)), world, 1e-3f);
    }
}

TEST(Node, CascadeFlagsMultiplyIntoChildren) {
    AutoreleasePool::Scope pool;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 255, 255}));
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    child->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST(Node, TreeRulesAndVisibility) {
    HeadlessApp app;
    LogCapture logs;
    Scene* scene = Scene::create();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a, 0, 7);
    scene->addChild(b, -1, 7);
    EXPECT_EQ(scene->getChildByTag(7), b) << "first match in draw order";
    Node* other = Node::create();
    other->addChild(a);
    EXPECT_EQ(a->getParent(), scene) << "a child with a parent is refused";
    EXPECT_EQ(logs.count("already has a parent"), 1);

    EXPECT_FALSE(a->isVisibleInHierarchy()) << "not running";
    app.director().runWithScene(scene);
    EXPECT_TRUE(a->isVisibleInHierarchy());
    scene->setVisible(false);
    EXPECT_FALSE(a->isVisibleInHierarchy());
}

TEST(Node, RemovalWithoutCleanupKeepsActionsAndTimersForReAdd) {
    HeadlessApp app;
    Scene* scene = Scene::create();
    app.director().runWithScene(scene);
    struct Case { bool cleanup; int movesAfterReAdd; };
    for (Case c : {Case{false, 10}, Case{true, 0}}) {
        RefPtr<Node> node(Node::create());
        scene->addChild(node.get());
        node->runAction(RepeatForever::create(MoveBy::create(1, {60, 0})));
        int ticks = 0;
        node->schedule("tick", [&](float) { ++ticks; });
        app.step(2);
        node->removeFromParentAndCleanup(c.cleanup);
        const float x = node->getPositionX();
        const int ticked = ticks;
        app.step(5);
        EXPECT_EQ(node->getPositionX(), x) << "off stage, nothing runs";
        scene->addChild(node.get());
        app.step(10);
        EXPECT_NEAR(node->getPositionX() - x, static_cast<float>(c.movesAfterReAdd), 1e-3) << c.cleanup;
        EXPECT_EQ(ticks - ticked, c.cleanup ? 0 : 10);
        node->removeFromParent();
    }
}

TEST(Node, SelfRemovalInsideOwnOnExitRunsOnce) {
    EventLog log;
    HeadlessApp app;
    struct Leaver : ProbeNode {
        using ProbeNode::ProbeNode;
        void onExit() override {
            ProbeNode::onExit();
            removeFromParentAndCleanup(true);
        }
    };
    RefPtr<Scene> scene(Scene::create());
    auto* leaver = new Leaver(&log, "leaver");
    leaver->autorelease();
    scene->addChild(leaver);
    app.director().runWithScene(scene.get());
    app.director().replaceScene(Scene::create());
    app.step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "leaver.onExit"), 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST(Node, DrawHookMayAddAChildAndRemoveASibling) {
    HeadlessApp app;
    struct Meddler : Node {
        Node* sibling = nullptr;
        void draw(Renderer&, const AffineTransform&) override {
            if (!sibling) return;
            getParent()->addChild(Node::create());
            sibling->removeFromParent();
            sibling = nullptr;
        }
    };
    Scene* scene = Scene::create();
    auto* meddler = createAutoreleased<Meddler>();
    Node* sibling = Node::create();
    meddler->sibling = sibling;
    scene->addChild(meddler);
    scene->addChild(sibling);
    app.director().runWithScene(scene);
    app.step(2);
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(scene->getChildren()[0].get(), meddler);
}

// A frame's walk draws the children as they stood when it began; changes show from the next frame.
TEST(Node, ChildrenChangedDuringAVisitShowFromTheNextFrame) {
    std::vector<std::string> log;  // outlives the app, whose last frame still draws
    HeadlessApp app;
    struct Drawn : Node {
        std::vector<std::string>* log = nullptr;
        std::string name;
        std::function<void()> onDraw;
        void draw(Renderer&, const AffineTransform&) override {
            log->push_back(name);
            if (auto once = std::exchange(onDraw, nullptr)) once();
        }
    };
    auto drawn = [&](std::string name) {
        auto* node = createAutoreleased<Drawn>();
        node->log = &log;
        node->name = std::move(name);
        return node;
    };
    Scene* scene = Scene::create();
    Drawn* a = drawn("a");
    Drawn* b = drawn("b");
    Drawn* c = drawn("c");
    RefPtr<Drawn> d(drawn("d"));
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    a->onDraw = [&] {
        scene->reorderChild(c, -1);
        b->removeFromParent();
        scene->addChild(d.get());
    };
    app.director().runWithScene(scene);
    app.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    app.step();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "d"}));
}

TEST(Node, ChildAddedToARunningParentEntersAtOnce) {
    EventLog log;
    HeadlessApp app;
    Scene* scene = Scene::create();
    app.director().runWithScene(scene);
    scene->addChild(ProbeNode::create(&log, "late"));
    EXPECT_EQ(log, (EventLog{"late.onEnter", "late.onEnterTransitionDidFinish"}));
}

TEST(Draw, PrimitivesReachTheRendererInWorldPoints) {
    HeadlessApp app;
    struct Primitives : Node {
        bool init() override { return true; }
        void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
            Draw draw(renderer, nodeToWorld);
            draw.solidRect({0, 0}, {10, 5}, {1, 0, 0, 1});
            draw.line({0, 0}, {10, 0}, {0, 1, 0, 1});
        }
    };
    struct Case {
        const char* what;
        Vec2 position;
        float scale;
        float rotation;  // degrees, clockwise
        Vec2 corner;     // where local (10, 0) lands
        Vec2 top;        // where local (0, 5) lands
    };
    const Case cases[] = {
        {"moved", {100, 50}, 1, 0, {110, 50}, {100, 55}},
        {"scaled", {100, 50}, 2, 0, {120, 50}, {100, 60}},
        {"turned", {100, 50}, 2, 90, {100, 30}, {110, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene* scene = Scene::create();
        Node* parent = Node::create();
        parent->setPosition({7, 3});  // the parent's transform counts as well
        scene->addChild(parent);
        auto* node = createAutoreleased<Primitives>();
        node->setPosition(c.position);
        node->setScale(c.scale);
        node->setRotation(c.rotation);
        parent->addChild(node);
        if (app.director().getRunningScene()) app.director().replaceScene(scene);
        else app.director().runWithScene(scene);
        app.step();
        const auto& drawn = app.renderer().primitives();
        ASSERT_EQ(drawn.size(), 2u);
        const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; };
        const auto has = [&](const std::vector<Vec2>& points, Vec2 p) {
            return std::any_of(points.begin(), points.end(), [&](Vec2 q) { return near(q, p); });
        };
        const Vec2 shift{7, 3};
        EXPECT_FALSE(drawn[0].lines);
        EXPECT_TRUE(has(drawn[0].points, c.position + shift));
        EXPECT_TRUE(has(drawn[0].points, c.corner + shift));
        EXPECT_TRUE(has(drawn[0].points, c.top + shift));
        EXPECT_EQ(drawn[0].color.r, 1);
        ASSERT_TRUE(drawn[1].lines);
        ASSERT_EQ(drawn[1].points.size(), 2u);
        EXPECT_TRUE(near(drawn[1].points[0], c.position + shift));
        EXPECT_TRUE(near(drawn[1].points[1], c.corner + shift));
    }
}
