/*
 * Checks who is called, and in what order, when observers are added, removed or released around a
 * post. The center is one shared instance, so what a test leaves registered is still there for the
 * next one. Most tests use the Observers fixture, whose callbacks append names to one list that is
 * compared with the expected order. An observer whose target has died is not called, and later use
 * of the center purges it.
 */
#include "engine/NotificationCenter.h"

#include "engine/Containers.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::HeadlessApp;

namespace {
using Calls = std::vector<std::string>;

// Member order matters. The pool scope opens before the nodes are created, so it takes their
// autoreleased references, and the constructor drains them. From then on resetting a, b or c
// really destroys that node, which the release tests depend on.
struct Observers {
    NotificationCenter& center = NotificationCenter::getInstance();
    AutoreleasePool::Scope pool;
    RefPtr<Node> a{Node::create()}, b{Node::create()}, c{Node::create()};
    Calls calls;
    // The handles become the only owners.
    Observers() { AutoreleasePool::drain(); }
    // The callback captures this, so the fixture must stay in place and outlive any post that can
    // reach it.
    NotificationCenter::Callback note(const std::string& who) {
        return [this, who](Ref*) { calls.push_back(who); };
    }
};
}  // namespace

TEST(NotificationCenter, DuplicateAddIsIgnored) {
    Observers o;
    o.center.addObserver(o.a.get(), o.note("a"), "evt");
    // Target and name match the entry above, so the first callback stays and this one is dropped.
    o.center.addObserver(o.a.get(), o.note("a again"), "evt");
    o.center.postNotification("evt");
    EXPECT_EQ(o.calls, Calls{"a"});
}

TEST(NotificationCenter, RemovalAndAdditionDuringAPost) {
    Observers o;
    o.center.addObserver(o.a.get(), [&](Ref*) {
        o.calls.push_back("a");
        // Removal counts at once, so b is skipped in this very post, while the added c waits for
        // the next one.
        o.center.removeObserver(o.a.get(), "evt");
        o.center.removeObserver(o.b.get(), "evt");
        o.center.addObserver(o.c.get(), o.note("c"), "evt");
    }, "evt");
    o.center.addObserver(o.b.get(), o.note("b"), "evt");
    o.center.postNotification("evt");
    EXPECT_EQ(o.calls, Calls{"a"});
    o.center.postNotification("evt");
    EXPECT_EQ(o.calls, (Calls{"a", "c"}));
}

TEST(NotificationCenter, NestedPostCompletesInsideItsCaller) {
    Observers o;
    o.center.addObserver(o.a.get(), [&](Ref*) {
        o.calls.push_back("outer a");
        // The inner post runs to its end before this call returns, so "inner c" lands between the
        // two outer observers.
        o.center.postNotification("inner");
    }, "outer");
    o.center.addObserver(o.b.get(), o.note("outer b"), "outer");
    o.center.addObserver(o.c.get(), o.note("inner c"), "inner");
    o.center.postNotification("outer");
    EXPECT_EQ(o.calls, (Calls{"outer a", "inner c", "outer b"}));
}

TEST(NotificationCenter, ReleasedTargetIsNeverCalled) {
    Observers o;
    o.center.addObserver(o.a.get(), o.note("a"), "evt");
    // Nobody calls removeObserver. The center does not keep its targets alive, so this destroys
    // the node and the entry must go quiet by itself.
    o.a.reset();
    o.center.postNotification("evt");
    EXPECT_TRUE(o.calls.empty());
}

TEST(NotificationCenter, SenderFilterMatchesTheObjectPointer) {
    Observers o;
    // Both hold the value 1, so a filter that compared values instead of pointers would let the
    // wrong sender through.
    RefPtr<Integer> mine(Integer::create(1)), other(Integer::create(1));
    o.center.addObserver(o.a.get(), o.note("filtered"), "evt", mine.get());
    o.center.addObserver(o.b.get(), o.note("any"), "evt");
    o.center.postNotification("evt", other.get());
    o.center.postNotification("evt", mine.get());
    // The post from other reaches only the unfiltered observer; the post from mine reaches both,
    // in order of registration.
    EXPECT_EQ(o.calls, (Calls{"any", "filtered", "any"}));
    EXPECT_EQ(o.center.removeAllObservers(o.a.get()), 1);
}

TEST(NotificationCenter, RunawayNestingIsCutOff) {
    Observers o;
    testsupport::LogCapture logs;
    int depth = 0;
    o.center.addObserver(o.a.get(), [&](Ref*) {
        ++depth;
        // Each call posts again, so only the nesting limit ends the recursion. The post that goes
        // past it reaches no observer and logs one message.
        o.center.postNotification("loop");
    }, "loop");
    o.center.postNotification("loop");
    EXPECT_EQ(depth, NotificationCenter::kMaxNesting);
    EXPECT_EQ(logs.count("nested more than"), 1);
}

TEST(NotificationCenter, ObjectsMadeDuringAPostDieAfterThatFrame) {
    HeadlessApp app;
    struct Payload : Ref {
        bool* alive = nullptr;
        bool init() { return true; }
        ~Payload() override { *alive = false; }
    };
    struct Drawn : Scene {
        std::function<void()> onDraw;
        void draw(Renderer&, const AffineTransform&) override { onDraw(); }
    };
    bool alive = false, aliveAtDraw = false;
    auto* scene = createAutoreleased<Drawn>();
    scene->onDraw = [&] { aliveAtDraw = alive; };
    NotificationCenter::getInstance().addObserver(scene, [&](Ref*) {
        // Only the autorelease pool owns the payload. Its destructor clears alive, so the flag
        // shows whether the pool was drained before or after the scene was drawn.
        createAutoreleased<Payload>()->alive = &alive;
        alive = true;
    }, "evt");
    scene->scheduleOnce("post", [&](float) { NotificationCenter::getInstance().postNotification("evt"); });
    app.director().runWithScene(scene);
    app.step();
    EXPECT_TRUE(aliveAtDraw);
    EXPECT_FALSE(alive) << "drained at step 6 of the posting frame";
    EXPECT_EQ(app.notifications(), std::vector<std::string>{"evt"});
}

TEST(NotificationCenter, ObserversOfReleasedTargetsArePurgedWithTheirCallbacks) {
    enum class Then { Post, AddAnother, PostOtherName };
    // Each variant touches the center in a different way after a's death, and any of the three
    // must be enough to purge the entry.
    for (const Then then : {Then::Post, Then::AddAnother, Then::PostOtherName}) {
        SCOPED_TRACE(static_cast<int>(then));
        Observers o;
        o.center.postNotification("nobody listens");  // earlier dead observers go first
        // The purge just above makes this a stable baseline, whatever earlier tests left behind.
        const std::size_t before = o.center.observerCount();
        auto captured = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = captured;
        o.center.addObserver(o.a.get(), [captured](Ref*) { ++*captured; }, "evt");
        o.center.addObserver(o.b.get(), o.note("b"), "evt");
        // The callback now holds the only strong reference, so watch expires exactly when the
        // center destroys that callback.
        captured.reset();
        o.a.reset();
        if (then == Then::Post) o.center.postNotification("evt");
        if (then == Then::AddAnother) o.center.addObserver(o.c.get(), o.note("c"), "other");
        if (then == Then::PostOtherName) o.center.postNotification("unrelated");
        EXPECT_TRUE(watch.expired()) << "the dead observer's callback is gone";
        // b remains in all three variants and c is added in one, so the count is one or two above
        // the baseline.
        EXPECT_EQ(o.center.observerCount(), before + (then == Then::AddAnother ? 2 : 1));
        o.center.removeAllObservers(o.b.get());
        o.center.removeAllObservers(o.c.get());
    }
}
