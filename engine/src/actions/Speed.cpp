/*
 * Wraps one action and scales the ticks passed to it, so it plays faster or slower.
 */
#include "engine/Speed.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

Speed* Speed::create(Action* action, float speed) { return createAutoreleased<Speed>(action, speed); }

bool Speed::init(Action* action, float speed) {
    if (!action) return false;
    m_inner = action;
    m_speed = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::stop() {
    m_inner->stop();
    Action::stop();
}

bool Speed::isDone() const { return Action::isDone() || m_inner->isDone(); }

void Speed::step(Ticks frameTicks) {
    // Rounds to the nearest whole tick, halves away from zero: 3 ticks at speed 1.5 become 5.
    m_inner->step(static_cast<Ticks>(std::llround(static_cast<double>(frameTicks) * m_speed)));
}

}  // namespace engine
