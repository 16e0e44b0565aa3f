// Costs of the engine core's per-frame dispatch: one scheduler + action-manager step over
// 10,000 busy nodes (budget: 2 ms, an eighth of a 60 Hz frame), a notification post to 100
// observers, and a touch offered to 50 handlers.
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr Ticks kFrame = kTicksPerSecond / 60;

// Gives each node a small update of its own, so the scheduler's dispatch has an effect to produce.
struct Unit : Node {
    float walked = 0;
    void update(float dt) override { walked += dt; }
};

void BM_FrameStep10000Nodes(benchmark::State& state) {
    Director* director = Director::getInstance();
    RefPtr<Scene> scene;
    {
        // The scene is held by the RefPtr outside this scope, so it outlives the pool that
        // releases the setup's temporary references.
        AutoreleasePool::Scope pool;
        scene = Scene::create();
        for (int i = 0; i < 10000; ++i) {
            auto* unit = createAutoreleased<Unit>();
            scene->addChild(unit);
            unit->scheduleUpdate();
            // One round lasts 0.4 + 0.2 + 0.08 + 0.4 + 0.2 = 1.28 s, about 77 frames. The moves
            // cancel out and the scale returns to 1, so nodes do not drift, and repeating forever
            // keeps all of them busy however long the measurement runs.
            unit->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.4f, {30, 0}), ScaleTo::create(0.2f, 1.2f),
                                 DelayTime::create(0.08f), CallFunc::create([unit] { unit->walked = 0; }),
                                 MoveBy::create(0.4f, {-30, 0}), ScaleTo::create(0.2f, 1))));
        }
        // The scene is never handed to the director, so its enter, exit and cleanup calls are made
        // by hand.
        scene->onEnter();
    }
    for (auto _ : state) {
        ObjectLifetime::beginFrame();
        director->getActionManager().update(kFrame);
        director->getScheduler().update(kFrame);
        AutoreleasePool::drain();
        ObjectLifetime::endFrame();
    }
    scene->onExit();
    scene->cleanup();
    scene.reset();
    // An empty pass drops the stopped entries, so the next run starts from clean lists.
    director->getActionManager().update(0);
    director->getScheduler().update(0);
    // Counts nodes, not frames, so the reported rate is node steps per second.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameStep10000Nodes)->Unit(benchmark::kMillisecond);

void BM_PostTo100Observers(benchmark::State& state) {
    NotificationCenter& center = NotificationCenter::getInstance();
    AutoreleasePool::Scope pool;
    std::vector<RefPtr<Node>> observers;
    int calls = 0;
    for (int i = 0; i < 100; ++i) {
        observers.emplace_back(Node::create());
        center.addObserver(observers.back().get(), [&calls](Ref*) { ++calls; }, "someOneDeadEvent");
        // This second event is never posted; it makes the center hold registrations that a post
        // must leave out. Each post therefore adds 100 to calls, not 200.
        center.addObserver(observers.back().get(), [&calls](Ref*) { ++calls; }, "selfBeHurt");
    }
    for (auto _ : state) center.postNotification("someOneDeadEvent");
    benchmark::DoNotOptimize(calls);
    // The callbacks refer to the local counter and the center outlives this function, so they must
    // be removed before it returns.
    for (auto& o : observers) center.removeAllObservers(o.get());
}
BENCHMARK(BM_PostTo100Observers)->Unit(benchmark::kMicrosecond);

// Claims a touch only at negative x. The benchmark touches at x = 10, so each handler declines and
// the touch is offered to the next.
struct Passer : Ref, TargetedTouchDelegate {
    bool init() { return true; }
    bool ccTouchBegan(Touch* touch) override { return touch->getLocation().x < 0; }
};

void BM_TouchThrough50Handlers(benchmark::State& state) {
    TouchDispatcher& touches = Director::getInstance()->getTouchDispatcher();
    AutoreleasePool::Scope pool;
    // The second argument runs from -2 (i = 0) to 2 (i = 4) and repeats, giving ten handlers to
    // each of five priorities.
    for (int i = 0; i < 50; ++i) touches.addTargetedDelegate(createAutoreleased<Passer>(), i % 5 - 2, i % 2 == 0);
    for (auto _ : state) {
        ObjectLifetime::beginFrame();
        touches.touchBegan(0, {10, 10});
        // Ending the touch in the same frame leaves id 0 free for the next iteration.
        touches.touchEnded(0, {10, 10});
        ObjectLifetime::endFrame();
    }
    touches.removeAllDelegates();
}
BENCHMARK(BM_TouchThrough50Handlers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
