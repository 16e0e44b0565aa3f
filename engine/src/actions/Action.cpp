/*
 * Turns frame time into progress: an interval action counts ticks from its start and passes update
 * a fraction from 0 to 1, while an instant one fires once per start.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_stopped = false;
}

void Action::stop() {
    m_target = nullptr;
    m_stopped = true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_firstStep = true;
}

// Waiting for the first step lets a zero-length action still get its one update, at 1.
bool ActionInterval::isDone() const {
    return Action::isDone() || (!m_firstStep && m_elapsed >= getDurationTicks());
}

void ActionInterval::step(Ticks frameTicks) {
    if (m_firstStep) {
        m_firstStep = false;
        m_elapsed = 0;
    } else {
        m_elapsed += frameTicks;
    }
    const Ticks d = getDurationTicks();
    update(d > 0 ? std::min(1.f, static_cast<float>(m_elapsed) / static_cast<float>(d)) : 1.f);
}

// Starts over with time already elapsed; clearing m_firstStep lets the next step add to it instead
// of resetting it.
void ActionInterval::restart(Ticks elapsed) {
    Node* target = getTarget();
    startWithTarget(target);
    m_firstStep = false;
    m_elapsed = elapsed;
    const Ticks d = getDurationTicks();
    update(d > 0 ? std::min(1.f, static_cast<float>(m_elapsed) / static_cast<float>(d)) : 1.f);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_fired = false;
}

void ActionInstant::update(float) {
    if (m_fired || isStopped()) return;
    m_fired = true;
    fire();
}

}  // namespace engine
