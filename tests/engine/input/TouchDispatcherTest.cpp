/*
 * Drives touches and the back key through a headless app and compares the order in which handlers
 * log them. Targeted handlers are asked one by one, lower priority values first, and returning
 * true from began claims the touch. A claimed touch goes no further if the handler swallows;
 * standard handlers receive what is left, as sets. Handlers write through a raw pointer to the
 * test's log, so they must not be called once that log is gone.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include "support/HeadlessApp.h"
#include "support/Probes.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testsupport;

namespace {
// Logs "<name>.<phase>"; claims when `claims`.
struct Handler : Ref, TargetedTouchDelegate, StandardTouchDelegate {
    EventLog* log = nullptr;
    std::string name;
    bool claims = true;
    // Lets a test change the dispatcher's registrations while it is in the middle of delivering an
    // event.
    std::function<void()> onEnded;
    bool init() { return true; }
    // The result is autoreleased, so the caller owns no reference; a test that registers the
    // handler only later keeps it in a RefPtr.
    static Handler* make(EventLog* log, std::string name, bool claims = true) {
        auto* h = createAutoreleased<Handler>();
        h->log = log;
        h->name = std::move(name);
        h->claims = claims;
        return h;
    }
    bool ccTouchBegan(Touch*) override {
        log->push_back(name + ".began");
        return claims;
    }
    void ccTouchMoved(Touch*) override { log->push_back(name + ".moved"); }
    void ccTouchEnded(Touch*) override {
        log->push_back(name + ".ended");
        if (onEnded) onEnded();
    }
    void ccTouchCancelled(Touch*) override { log->push_back(name + ".cancelled"); }
    void ccTouchesBegan(const TouchSet&) override { log->push_back(name + ".setBegan"); }
    void ccTouchesMoved(const TouchSet&) override { log->push_back(name + ".setMoved"); }
    void ccTouchesEnded(const TouchSet&) override { log->push_back(name + ".setEnded"); }
    void ccTouchesCancelled(const TouchSet&) override { log->push_back(name + ".setCancelled"); }
};

// log is declared before app so that it is destroyed after it, and a handler called while the app
// shuts down still has somewhere to write.
struct Fixture {
    EventLog log;
    HeadlessApp app;
    TouchDispatcher& touches = app.director().getTouchDispatcher();
};
}  // namespace

TEST(TouchDispatcher, EqualPriorityServesTheLastRegisteredFirst) {
    Fixture f;
    f.touches.addTargetedDelegate(Handler::make(&f.log, "first"), -129, true);
    f.touches.addTargetedDelegate(Handler::make(&f.log, "second"), -129, true);
    f.app.tap({1, 1});
    // The second handler is asked first, claims the touch and swallows it, so the first sees
    // neither phase.
    EXPECT_EQ(f.log, (EventLog{"second.began", "second.ended"}));
}

TEST(TouchDispatcher, SwallowingHidesTheTouchFromLaterHandlers) {
    struct Case { bool swallows; EventLog expected; };
    const Case cases[] = {
        {true, {"menu.began", "menu.ended"}},
        {false, {"menu.began", "panel.began", "battlefield.setBegan", "menu.ended", "panel.ended",
                 "battlefield.setEnded"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        // Registration runs in the opposite order to the priorities 2, 0 and -128, so the expected
        // log shows that priority decides.
        f.touches.addStandardDelegate(Handler::make(&f.log, "battlefield"), 2);
        f.touches.addTargetedDelegate(Handler::make(&f.log, "panel"), 0, false);
        f.touches.addTargetedDelegate(Handler::make(&f.log, "menu"), -128, c.swallows);
        f.app.tap({1, 1});
        EXPECT_EQ(f.log, c.expected) << c.swallows;
        // The handlers point at this iteration's log, so none may stay registered when it ends.
        f.touches.removeAllDelegates();
    }
}

TEST(TouchDispatcher, ChangesDuringADispatchWaitForTheNextEvent) {
    Fixture f;
    // Held here because it is not registered until the first tap is being delivered.
    RefPtr<Handler> successor(Handler::make(&f.log, "successor"));
    Handler* leaving = Handler::make(&f.log, "leaving");
    leaving->onEnded = [&] {
        // The handler removes itself inside its own callback. The current event must still reach
        // "below", and the successor takes over at priority 0 from the second tap on.
        f.touches.removeDelegate(leaving);
        f.touches.addTargetedDelegate(successor.get(), 0, false);
    };
    // Non-swallowing, so the successor would see this touch's end if added at once.
    f.touches.addTargetedDelegate(leaving, 0, false);
    f.touches.addTargetedDelegate(Handler::make(&f.log, "below"), 1, false);
    f.app.tap({1, 1});
    EXPECT_EQ(f.log, (EventLog{"leaving.began", "below.began", "leaving.ended", "below.ended"}));
    f.log.clear();
    f.app.tap({1, 1});
    EXPECT_EQ(f.log, (EventLog{"successor.began", "below.began", "successor.ended", "below.ended"}));
}

TEST(TouchDispatcher, RemovedWhileHoldingGetsNothingMore) {
    Fixture f;
    Handler* h = Handler::make(&f.log, "h");
    f.touches.addTargetedDelegate(h, 0, true);
    f.touches.addTargetedDelegate(h, 0, true);  // ignored
    f.app.touchDown(0, {1, 1});
    // The handler holds the touch at this point. Neither the move nor the end may reach it, even
    // though it claimed the began.
    f.touches.removeDelegate(h);
    f.app.touchMove(0, {2, 2});
    f.app.touchUp(0, {2, 2});
    EXPECT_EQ(f.log, EventLog{"h.began"});
}

TEST(TouchDispatcher, HostCancelMidDragCancelsOnce) {
    Fixture f;
    f.touches.addTargetedDelegate(Handler::make(&f.log, "drag"), 0, true);
    f.touches.addStandardDelegate(Handler::make(&f.log, "std"), 0);
    // Registered last at equal priority, so it is asked before "drag". It returns false, and
    // without a claim its swallow flag has no effect.
    f.touches.addTargetedDelegate(Handler::make(&f.log, "other", false), 0, true);
    f.app.touchDown(0, {1, 1});
    f.app.touchMove(0, {5, 1});
    f.app.cancelAll();
    // The cancel already ended this touch, so the late finger-up must not produce an "ended".
    f.app.touchUp(0, {5, 1});
    // "drag" swallowed the touch, so "std" never heard of it and gets no cancel either.
    EXPECT_EQ(f.log, (EventLog{"other.began", "drag.began", "drag.moved", "drag.cancelled"}));
    EXPECT_EQ(f.touches.activeTouches(), 0u);
}

TEST(TouchDispatcher, StandardHandlersGetUnclaimedTouchesAndHostCancels) {
    Fixture f;
    f.touches.addStandardDelegate(Handler::make(&f.log, "std"), 0);
    // Finger ids need not start at 0. With no targeted handler registered, the touch goes straight
    // to the standard one.
    f.app.touchDown(3, {1, 1});
    f.app.cancelAll();
    EXPECT_EQ(f.log, (EventLog{"std.setBegan", "std.setCancelled"}));
}

TEST(TouchDispatcher, TouchLocationsAreTrackedPerFinger) {
    Fixture f;
    struct Tracker : Handler {
        std::vector<Vec2> deltas;
        // A move records the step since this finger's last position, and the end records the whole
        // way from its start.
        void ccTouchMoved(Touch* t) override { deltas.push_back(t->getDelta()); }
        void ccTouchEnded(Touch* t) override { deltas.push_back(t->getLocation() - t->getStartLocation()); }
    };
    auto* tracker = createAutoreleased<Tracker>();
    tracker->log = &f.log;
    f.touches.addTargetedDelegate(tracker, 0, false);
    f.app.touchDown(1, {10, 10});
    f.app.touchDown(2, {100, 100});
    f.app.touchMove(1, {15, 10});
    f.app.touchMove(2, {100, 90});
    f.app.touchUp(1, {20, 10});
    // Finger 1 moves 5 and ends 10 from its start; finger 2 moves up by 10 in between. With one
    // previous position shared by both fingers, the second delta would be (85, 80).
    EXPECT_EQ(tracker->deltas, (std::vector<Vec2>{{5, 0}, {0, -10}, {10, 0}}));
}

TEST(Layer, RegistersWhileRunningAndBackKeyInOrder) {
    EventLog log;
    HeadlessApp app;
    struct BackLayer : ProbeLayer {
        using ProbeLayer::ProbeLayer;
        void keyBackClicked() override { note("back"); }
        void draw(Renderer&, const AffineTransform&) override {}
        bool ccTouchBegan(Touch*) override {
            note("touch");
            // Declining the touch lets it travel on, so one tap shows the order of both layers.
            return false;
        }
        void registerWithTouchDispatcher() override {
            // Both layers register at priority 0 as they enter, so the later one, b, gets the
            // touch first. The back key has no such rule and goes to a before b.
            Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, false);
        }
    };
    auto a = RefPtr<BackLayer>::adopt(new BackLayer(&log, "a"));
    auto b = RefPtr<BackLayer>::adopt(new BackLayer(&log, "b"));
    Scene* scene = Scene::create();
    for (BackLayer* l : {a.get(), b.get()}) {
        // Enabling before the layer is on stage only records the wish; registration waits until
        // the scene runs.
        l->setKeypadEnabled(true);
        l->setTouchEnabled(true);
        scene->addChild(l);
    }
    TouchDispatcher& touches = app.director().getTouchDispatcher();
    EXPECT_FALSE(touches.isRegistered(a.get())) << "not before enter";
    app.director().runWithScene(scene);
    EXPECT_TRUE(touches.isRegistered(a.get()));
    log.clear();
    app.keyBack();
    app.tap({1, 1});
    EXPECT_EQ(log, (EventLog{"a.back", "b.back", "b.touch", "a.touch"}));
    a->removeFromParent();
    EXPECT_FALSE(touches.isRegistered(a.get())) << "unregistered on exit";
    // b is still in the running scene with its keypad enabled, so only the attached text input can
    // explain the empty log.
    app.director().getKeypadDispatcher().setTextInputAttached(true);
    log.clear();
    app.keyBack();
    EXPECT_TRUE(log.empty()) << "a text field has the keyboard";
}

TEST(TouchDispatcher, ACancelAllInsideBeganEndsTheTouchForLaterHandlers) {
    // "a" runs first and cancels everything inside its began; whatever comes after must not claim.
    struct Case {
        const char* what;
        bool aClaims;
        EventLog expected;
    };
    // Copied by value because the expected log is extended further down.
    for (Case c : {Case{"a claims", true, {"a.began", "std.setCancelled"}},
                          Case{"a passes", false, {"a.began", "std.setCancelled"}}}) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // The dispatcher may still hold handlers from elsewhere, and they could claim or swallow
        // the touches sent here.
        f.touches.removeAllDelegates();
        struct Canceller : Handler {
            TouchDispatcher* touches = nullptr;
            bool ccTouchBegan(Touch* touch) override {
                Handler::ccTouchBegan(touch);
                // The touch is gone before this method returns, so the value returned next must
                // not turn into a claim. "later" is not asked at all, and "std" gets the cancel
                // without having seen a began.
                touches->cancelAll();
                return claims;
            }
        };
        auto* cancelling = createAutoreleased<Canceller>();
        cancelling->log = &f.log;
        cancelling->name = "a";
        cancelling->claims = c.aClaims;
        cancelling->touches = &f.touches;
        f.touches.addTargetedDelegate(cancelling, -10, false);
        f.touches.addTargetedDelegate(Handler::make(&f.log, "later"), 0, true);
        f.touches.addStandardDelegate(Handler::make(&f.log, "std"), 5);
        f.app.touchDown(0, {1, 1});
        EXPECT_EQ(f.touches.activeTouches(), 0u);
        // A new touch (possibly at the old one's address) reaches "later" as its own.
        f.touches.removeDelegate(cancelling);
        f.app.touchDown(1, {2, 2});
        f.app.touchUp(1, {2, 2});
        // "later" claims and swallows the new touch, so "std" adds nothing more to the log.
        c.expected.insert(c.expected.end(), {"later.began", "later.ended"});
        EXPECT_EQ(f.log, c.expected);
        f.touches.removeAllDelegates();  // the dispatcher outlives the case's log
    }
}

TEST(TouchDispatcher, RemovalWhileHoldingTellsTheHandlerItsClaimsAreGone) {
    struct Dropped : Handler {
        int drops = 0;
        void touchClaimsDropped() override { ++drops; }
    };
    enum class How { RemoveDelegate, RemoveAll, RemoveIdle };
    // The two removals happen while the handler holds a touch and must each report the lost claim
    // once. The idle case never touches down, so there is no claim to lose and the count stays 0.
    for (const How how : {How::RemoveDelegate, How::RemoveAll, How::RemoveIdle}) {
        SCOPED_TRACE(static_cast<int>(how));
        Fixture f;
        f.touches.removeAllDelegates();
        RefPtr<Dropped> h(createAutoreleased<Dropped>());
        h->log = &f.log;
        h->name = "h";
        f.touches.addTargetedDelegate(h.get(), 0, true);
        if (how != How::RemoveIdle) f.app.touchDown(0, {1, 1});
        if (how == How::RemoveAll) f.touches.removeAllDelegates();
        else f.touches.removeDelegate(h.get());
        EXPECT_EQ(h->drops, how == How::RemoveIdle ? 0 : 1);
        // The finger lifts after the removal; the handler must hear nothing of it, since
        // touchClaimsDropped was its only notice.
        f.app.touchUp(0, {1, 1});
        EXPECT_EQ(f.log, how == How::RemoveIdle ? EventLog{} : EventLog{"h.began"}) << "no cancel follows";
        f.touches.removeAllDelegates();
    }
}
