/*
 * Moves a node by an offset while adding a series of equal hops to its y position.
 */
#include "engine/JumpBy.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float seconds, const Vec2& delta, float height, unsigned jumps) {
    return createAutoreleased<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, const Vec2& delta, float height, unsigned jumps) {
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return initWithDuration(seconds);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Each jump is a parabola peaking at `height` half way through it.
    const float phase = std::fmod(t * static_cast<float>(m_jumps), 1.f);
    // No arc at the end, so the node lands exactly on start plus delta.
    const float arc = t >= 1 ? 0 : m_height * 4 * phase * (1 - phase);
    target->setPosition(m_start + Vec2(m_delta.x * t, m_delta.y * t + arc));
}

}  // namespace engine
