// The reload screen after a lost GL context: covers the running scene in black, swallows every
// touch and re-creates the engine's textures one by one, count / 20 + 1 a frame, showing the
// percentage; when done it hides, removes itself on the next scheduler tick and makes the
// foreground call. The reload runs as a frame task, so it goes on while the director is paused,
// when nothing draws and when the scene under it is replaced (the screen follows onto the new one).
#pragma once

#include "engine/LayerColor.h"

#include <limits>

class ReloadLayer : public engine::LayerColor {
public:
    static constexpr int kTag = 911911;
    static constexpr int kZOrder = 9999;
    // Ahead of every other touch handler.
    static constexpr int kTouchPriority = std::numeric_limits<int>::min();

    // Places a new screen on the running scene (replacing an earlier one). Null when no scene
    // is running: there is nothing to cover, and the textures were already reloaded at once.
    static ReloadLayer* node();
    bool init() override;

    // One reload step; with show, updates the percentage or, when nothing is left, finishes.
    // True when the reload is finished.
    virtual bool updateReload(bool show);
    // Once finished and visible: hide, schedule the removal and call the foreground handler.
    void btnContinue();
    // Removes the screen (the child tagged 911911) from the running scene, with cleanup.
    static void RemoveLayer();

    bool isFinished() const { return finished; }

    void registerWithTouchDispatcher() override;
    // Claims every touch while the screen covers the scene.
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    // One frame of the reload; false once this screen has nothing more to do.
    bool reloadFrame();
    void stayOnRunningScene();

    bool finished = false;
};
