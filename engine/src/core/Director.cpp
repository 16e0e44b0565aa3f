#include "engine/Director.h"

#include "engine/AnimationCache.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TransitionScene.h"
#include "engine/UserDefault.h"

#include <algorithm>
#include <iterator>

namespace engine {

Director* Director::getInstance() {
    // Lives for the whole run: nodes still reach it while static objects are destroyed.
    static Director* instance = new Director();
    return instance;
}

void Director::setRenderer(Renderer* renderer) {
    m_renderer = renderer;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_running) {
        Log::warn("Director::runWithScene: a scene is already running; replacing it instead");
        replaceScene(scene);
        return;
    }
    m_ended = false;
    m_running = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (m_next && m_next.get() != scene) {
        Log::warn("Director::replaceScene: an earlier replacement was superseded before it ran");
        m_next->cleanup();
    }
    m_next = scene;
}

void Director::pause() { m_paused = true; }

void Director::resume() { m_paused = false; }

void Director::startAnimation() {
    if (!m_animating) m_restarted = true;
    m_animating = true;
}

void Director::end() { m_endRequested = true; }

void Director::purgeCachedData() {
    AnimationCache::getInstance().removeUnusedAnimations();
    SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    TextureCache::getInstance().removeUnusedTextures();
}

void Director::addFrameTask(Ref* owner, std::function<bool()> task) {
    if (task) m_frameTasks.push_back({RefPtr<Ref>(owner), std::move(task)});
}

void Director::runFrameTasks() {
    // Taken out first: a task may add tasks, which wait for the next frame.
    std::vector<FrameTask> tasks = std::move(m_frameTasks);
    m_frameTasks.clear();
    std::vector<FrameTask> kept;
    for (FrameTask& task : tasks) {
        if (task.run()) kept.push_back(std::move(task));
    }
    kept.insert(kept.end(), std::make_move_iterator(m_frameTasks.begin()), std::make_move_iterator(m_frameTasks.end()));
    m_frameTasks = std::move(kept);
}

void Director::runOnMainThread(std::function<void()> work) { MainThread::post(std::move(work)); }

void Director::mainLoop(double dt) {
    // A measured dt is clamped so a stall does not jump the game ahead; the first frame after
    // a stop runs one fixed step rather than the time spent stopped.
    constexpr double kLongestStep = 0.1;
    if (m_restarted) dt = m_interval;
    m_restarted = false;
    stepFrame(secondsToTicks(std::min(dt, kLongestStep)));
}

void Director::stepFrame(Ticks frameTicks) {
    if (!m_animating) return;
    ObjectLifetime::beginFrame();
    ++m_frames;
    Clock::getInstance().advanceFrame(frameTicks);

    // 1. Work other threads and the host queued before this frame.
    MainThread::drain();
    // 2. Input in arrival order.
    dispatchInput();
    // 3. Actions, then updates and timers; frozen while paused.
    if (!m_paused) {
        m_scheduler.beginPass();
        m_actions.update(frameTicks);
        m_scheduler.update(frameTicks);
    }
    // 4. Scene changes, also while paused.
    advanceScenes(frameTicks);
    runFrameTasks();
    // 5. Drawing.
    draw();
    // 6. The frame's pool and zombies.
    AutoreleasePool::drain();
    ObjectLifetime::endFrame();
    if (m_endRequested) shutdown();
}

void Director::dispatchInput() {
    for (InputEvent& event : m_view.takeInput()) {
        // A transition suspends touches and the back key; it cancelled held touches when it started.
        const bool suspended = isInTransition();
        using Kind = InputEvent::Kind;
        switch (event.kind) {
            case Kind::TouchBegan: if (!suspended) m_touches.touchBegan(event.id, event.location); break;
            case Kind::TouchMoved: if (!suspended) m_touches.touchMoved(event.id, event.location); break;
            case Kind::TouchEnded: if (!suspended) m_touches.touchEnded(event.id, event.location); break;
            case Kind::TouchCancelled: if (!suspended) m_touches.touchCancelled(event.id, event.location); break;
            case Kind::CancelAll: m_touches.cancelAll(); break;
            case Kind::KeyBack: if (!suspended) m_keypad.dispatchKeyBack(); break;
            case Kind::Text: if (m_textSink) m_textSink(event.text); break;
        }
    }
}

void Director::advanceScenes(Ticks frameTicks) {
    if (m_transition) {
        if (!m_transition->advance(frameTicks)) return;
        RefPtr<TransitionScene> done = std::move(m_transition);
        done->finish();
    }
    applyReplacement();
}

void Director::applyReplacement() {
    if (!m_next) return;
    RefPtr<Scene> next = std::move(m_next);
    auto* transition = dynamic_cast<TransitionScene*>(next.get());
    // Entering the scene that runs already would exit and clean it up under itself.
    if (m_running && (next == m_running || (transition && transition->getInScene() == m_running.get()))) {
        Log::warn("Director::replaceScene: that scene is already running; ignored");
        return;
    }
    RefPtr<Scene> old = std::move(m_running);
    if (transition) {
        m_transition = transition;
        m_running = transition->getInScene();
        m_touches.cancelAll();
        transition->start(old.get());
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    m_running = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::draw() {
    if (!m_renderer) return;
    Viewport viewport;
    viewport.windowWidth = static_cast<int>(m_view.getFrameSize().width);
    viewport.windowHeight = static_cast<int>(m_view.getFrameSize().height);
    viewport.pixels = m_view.getViewPortRect();
    viewport.design = m_view.getDesignResolutionSize();
    m_renderer->beginFrame(viewport);
    if (m_transition) m_transition->visit(*m_renderer, AffineTransform::identity());
    else if (m_running) m_running->visit(*m_renderer, AffineTransform::identity());
    m_renderer->endFrame();
}

void Director::shutdown() {
    m_ended = true;
    m_endRequested = false;
    UserDefault::flushIfChanged();
    m_next.reset();
    m_frameTasks.clear();
    if (m_transition) {
        m_transition->finish();
        m_transition.reset();
    }
    if (m_running) {
        if (m_running->isRunning()) m_running->onExit();
        m_running->cleanup();
        m_running.reset();
    }
}

}  // namespace engine
