// A scene that moves from the outgoing scene to an incoming one over a duration. The director
// starts it at frame step 4, advances it at step 4 of each later frame and finishes it there.
#pragma once

#include "engine/Scene.h"
#include "engine/Ticks.h"

namespace engine {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return m_in.get(); }
    Scene* getOutScene() const { return m_out.get(); }
    float getDuration() const { return ticksToSeconds(m_duration); }

    // Outgoing onExitTransitionDidStart, incoming onEnter. `outgoing` may be null.
    void start(Scene* outgoing);
    // Elapsed counts from the frame after start; true once elapsed >= duration.
    bool advance(Ticks frameTicks);
    // Outgoing onExit, cleanup and release; incoming onEnterTransitionDidFinish.
    void finish();

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float seconds, Scene* incoming);
    // 0..1 of the way through.
    float progress() const;
    // Draws the frame at `progress()`.
    virtual void drawTransition(Renderer& renderer, const AffineTransform& parentToWorld) = 0;

private:
    RefPtr<Scene> m_in;
    RefPtr<Scene> m_out;
    Ticks m_duration = 0;
    Ticks m_elapsed = 0;
};

}  // namespace engine
