/*
 * Hands over from one scene to another in a fixed order: initWithDuration(), start(), advance()
 * until it returns true, then finish(). Drawing is left to drawTransition().
 */
#include "engine/TransitionScene.h"

#include <algorithm>

namespace engine {

bool TransitionScene::initWithDuration(float seconds, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    m_in = incoming;
    m_duration = secondsToTicks(seconds);
    return true;
}

void TransitionScene::start(Scene* outgoing) {
    m_out = outgoing;
    m_elapsed = 0;
    if (m_out) m_out->onExitTransitionDidStart();
    m_in->onEnter();
}

bool TransitionScene::advance(Ticks frameTicks) {
    // Called from the frame after start() on, so the starting frame does not count.
    m_elapsed += frameTicks;
    return m_elapsed >= m_duration;
}

void TransitionScene::finish() {
    // The local reference keeps the outgoing scene alive through both calls below.
    if (RefPtr<Scene> out = std::move(m_out)) {
        if (out->isRunning()) out->onExit();
        out->cleanup();
    }
    m_in->onEnterTransitionDidFinish();
}

float TransitionScene::progress() const {
    // A zero duration counts as complete, which also avoids dividing by zero.
    return m_duration > 0 ? std::min(1.f, static_cast<float>(m_elapsed) / static_cast<float>(m_duration)) : 1.f;
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    drawTransition(renderer, parentToWorld);
}

}  // namespace engine
