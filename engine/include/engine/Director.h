// Runs frames: main-thread work, input, timers and actions, scene changes, drawing, and the
// end-of-frame autorelease drain, in that order (see mainLoop).
#pragma once

#include "engine/ActionManager.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Ticks.h"
#include "engine/TouchDispatcher.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Scene;
class TransitionScene;

class Director {
public:
    static Director* getInstance();

    // The renderer is not owned; null means no drawing. Textures are created on it too.
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return m_renderer; }
    GLView& getOpenGLView() { return m_view; }
    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actions; }
    TouchDispatcher& getTouchDispatcher() { return m_touches; }
    KeypadDispatcher& getKeypadDispatcher() { return m_keypad; }

    // The design size.
    Size getWinSize() const { return m_view.getDesignResolutionSize(); }
    Size getVisibleSize() const { return m_view.getVisibleSize(); }
    Vec2 getVisibleOrigin() const { return m_view.getVisibleOrigin(); }

    // Enters the first scene at once.
    void runWithScene(Scene* scene);
    // Applied at step 4 of the current frame (or the next, between frames); the last request wins,
    // a superseded one gets cleanup and never enters. Mid-transition it waits for the end. The
    // running scene itself (or a transition to it) is refused with a warning.
    void replaceScene(Scene* scene);
    // The incoming scene while a transition runs.
    Scene* getRunningScene() const { return m_running.get(); }
    bool isInTransition() const { return m_transition.get() != nullptr; }

    // Freezes timers and actions (not nested); input, drawing and transitions go on.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // No frames while stopped; the next frame after start runs one fixed step.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double getAnimationInterval() const { return m_interval; }
    // Exits and releases the running scene after the current frame; the host then stops
    // calling mainLoop (until a new runWithScene).
    void end();
    bool hasEnded() const { return m_ended; }
    // Drops unused animations, then sprite frames, then textures: each lets go of what the next holds.
    void purgeCachedData();

    // Runs `task` once a frame after the scene changes (step 4), also while paused and whether or
    // not anything draws, until it returns false; `owner` is retained until then. A task added
    // while tasks run starts in the next frame; end() drops them all.
    void addFrameTask(Ref* owner, std::function<bool()> task);

    // Thread-safe: the work runs at step 1 of the next frame.
    static void runOnMainThread(std::function<void()> work);
    // Text typed on the keyboard, delivered at step 2 (the text-input widgets set this).
    void setTextInputSink(std::function<void(const std::string&)> sink) { m_textSink = std::move(sink); }

    // One frame of measured dt seconds (at most 0.1; one interval after startAnimation).
    void mainLoop(double dt);
    // One frame of exactly `frameTicks` (headless): main-thread work, input, actions and timers
    // (unless paused), scene changes, drawing, then the autorelease drain.
    void stepFrame(Ticks frameTicks);
    uint64_t getTotalFrames() const { return m_frames; }

private:
    Director() = default;
    void dispatchInput();
    void advanceScenes(Ticks frameTicks);
    void applyReplacement();
    void runFrameTasks();
    void draw();
    void shutdown();

    GLView m_view;
    Renderer* m_renderer = nullptr;
    Scheduler m_scheduler;
    ActionManager m_actions;
    TouchDispatcher m_touches;
    KeypadDispatcher m_keypad;

    RefPtr<Scene> m_running;
    RefPtr<Scene> m_next;
    RefPtr<TransitionScene> m_transition;
    std::function<void(const std::string&)> m_textSink;
    struct FrameTask {
        RefPtr<Ref> owner;
        std::function<bool()> run;
    };
    std::vector<FrameTask> m_frameTasks;

    bool m_paused = false;
    bool m_animating = true;
    bool m_restarted = false;
    bool m_ended = false;
    bool m_endRequested = false;
    double m_interval = 1.0 / 60;
    uint64_t m_frames = 0;
};

}  // namespace engine
