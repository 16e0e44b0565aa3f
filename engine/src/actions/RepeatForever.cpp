/*
 * Runs a timed action over and over until stopped, carrying leftover time from one run into the
 * next.
 */
#include "engine/RepeatForever.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(Ticks frameTicks) {
    m_inner->step(frameTicks);
    // A run shorter than the overshoot restarts at most once per frame.
    if (!isStopped() && m_inner->isDone()) {
        const Ticks overshoot = m_inner->getElapsedTicks() - m_inner->getDurationTicks();
        // A length of 100 with 130 elapsed restarts at 30. The minimum of 1 avoids a modulo by
        // zero.
        m_inner->restart(std::max<Ticks>(0, overshoot) % std::max<Ticks>(1, m_inner->getDurationTicks()));
    }
}

}  // namespace engine
