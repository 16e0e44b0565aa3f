/*
 * Turns a node by a number of degrees from its rotation at start.
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

namespace engine {

RotateBy* RotateBy::create(float seconds, float deltaDegrees) {
    return createAutoreleased<RotateBy>(seconds, deltaDegrees);
}

bool RotateBy::init(float seconds, float deltaDegrees) {
    m_delta = deltaDegrees;
    return initWithDuration(seconds);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not wrapped, so a delta of 720 makes two full turns.
    if (Node* target = getTarget()) target->setRotation(m_start + m_delta * t);
}

}  // namespace engine
