/*
 * Wraps a timed action and bends its progress along a quarter sine wave.
 */
#include "engine/EaseSineOut.h"

#include "engine/Node.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createAutoreleased<EaseSineOut>(action); }

bool EaseSineOut::init(ActionInterval* action) {
    if (!action) return false;
    m_inner = action;
    // Both share one length, so the wrapper ends with the inner action.
    setDurationTicks(action->getDurationTicks());
    return true;
}

void EaseSineOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseSineOut::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// Starts fast and slows down: t 0.5 becomes about 0.71.
void EaseSineOut::update(float t) { m_inner->update(std::sin(t * std::numbers::pi_v<float> / 2)); }

}  // namespace engine
