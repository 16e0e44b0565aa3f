// A headless run of the engine core: a small scene with actions, timers, notifications and a
// fade to a second scene, stepped at 1/60 s for ten seconds of virtual time. Prints what ran.
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/NotificationCenter.h"
#include "engine/NullRenderer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TransitionFade.h"

#include <cstdarg>
#include <cstdio>

using namespace engine;

namespace {

constexpr float kSeconds = 10;
constexpr const char* kTick = "DemoTick";

// The attribute lets the compiler check the arguments against the format, as it does for printf.
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...) {
    // The stamp comes from the engine clock's frame ticks, so lines printed within one frame carry
    // the same time.
    std::printf("[%6.3f s] ", static_cast<double>(Clock::getInstance().frameTicks()) / kTicksPerSecond);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
}

// A unit that walks, jumps and reports back, and counts its own frames.
class Walker : public Node {
public:
    static Walker* create() { return createAutoreleased<Walker>(); }
    bool init() override {
        setContentSize({40, 40});
        setAnchorPoint({0.5f, 0.5f});
        setPosition(100, 200);
        scheduleUpdate();
        return true;
    }
    void onEnter() override {
        // The base class enters first, before the action is started. The walk takes x from 100 to
        // 400 in 1.5 s and the jump adds 100 in 1 s, so the walker should land at x 500 after
        // about 2.5 s.
        Node::onEnter();
        say("walker enters at (%.0f, %.0f)", getPositionX(), getPositionY());
        runAction(Sequence::create(MoveTo::create(1.5f, {400, 200}),
                                   CallFunc::create([this] { say("walker arrived at x=%.0f", getPositionX()); }),
                                   JumpBy::create(1, {100, 0}, 60, 2),
                                   CallFunc::create([this] { say("walker landed at x=%.0f", getPositionX()); })));
    }
    void update(float) override { ++frames; }
    int frames = 0;
};

// Builds the scene and its timers but runs nothing yet. The observer keeps a reference to
// ticksSeen, so the caller's variable must outlive the observer.
Scene* firstScene(int& ticksSeen) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({20, 40, 80, 255}), -1);
    Walker* walker = Walker::create();
    scene->addChild(walker, 0, 1);

    Node* blinker = Node::create();
    scene->addChild(blinker, 0, 2);
    // Three seconds of delay plus one of blinking put this message at about 4 s, before the scene
    // change at 5 s.
    blinker->runAction(Sequence::create(DelayTime::create(3), Blink::create(1, 4),
                                        CallFuncN::create([](Node* n) { say("blinker done, visible=%d", n->isVisible()); })));

    scene->schedule("tick", [](float dt) {
        say("timer: tick after %.3f s", static_cast<double>(dt));
        NotificationCenter::getInstance().postNotification(kTick);
    }, 0.5f, 7, 0.5f);
    // The timer and the counter are linked only by the notification name; main prints the count at
    // the end.
    NotificationCenter::getInstance().addObserver(scene, [&ticksSeen](Ref*) { ++ticksSeen; }, kTick);

    // The walker is captured as a bare pointer, which holds because it is a child of the scene
    // that owns this timer.
    scene->scheduleOnce("leave", [walker](float) {
        say("walker ran %d per-frame updates; fading to the second scene", walker->frames);
        // Must run before replaceScene, while the running scene is still the one the observer was
        // registered with. Ticks posted later are no longer counted.
        NotificationCenter::getInstance().removeAllObservers(Director::getInstance()->getRunningScene());
        Scene* next = Scene::create();
        Node* spinner = Node::create();
        next->addChild(spinner);
        spinner->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        // The spinner turns 360 degrees a second and is reported once a second, so the printed
        // angles should lie close to whole turns.
        next->schedule("report", [spinner](float) {
            say("second scene: spinner at %.0f degrees, roll %d", static_cast<double>(spinner->getRotation()),
                Random::stream("demo").uniformInt(1, 6));
        }, 1);
        Director::getInstance()->replaceScene(TransitionFade::create(0.5f, next));
    }, 5);
    return scene;
}

}  // namespace

int main() {
    // The director gets a bare pointer to this local, so it has to live through the last mainLoop
    // call below.
    NullRenderer renderer;
    Director* director = Director::getInstance();
    director->getOpenGLView().setFrameSize(1024, 768);
    director->getOpenGLView().setDesignResolutionSize(1024, 768, ResolutionPolicy::NoBorder);
    director->setRenderer(&renderer);
    // The seed and the virtual clock are set before the scene is built, so the scene starts from
    // the same state on each run.
    Random::setMasterSeed(1);
    Clock::getInstance().useVirtualWallClock(0);

    std::printf("engine-demo: the engine core, headless, for %.0f s of virtual time at 60 frames per second\n",
                static_cast<double>(kSeconds));
    int ticksSeen = 0;
    director->runWithScene(firstScene(ticksSeen));
    // 10 s at 60 steps a second gives 600 frames.
    const int frames = static_cast<int>(kSeconds * 60);
    for (int i = 0; i < frames; ++i) director->mainLoop(1.0 / 60);
    director->end();
    // One more step after end(). It is not part of the printed frames stepped, but framesDrawn is
    // read after it.
    director->mainLoop(1.0 / 60);

    std::printf("frames stepped: %d, frames drawn: %d, tick notifications observed: %d\n", frames,
                renderer.framesDrawn(), ticksSeen);
    return 0;
}
