/*
 * Moves a node in a straight line by an offset from where it stood at start.
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace engine {

MoveBy* MoveBy::create(float seconds, const Vec2& delta) { return createAutoreleased<MoveBy>(seconds, delta); }

bool MoveBy::init(float seconds, const Vec2& delta) {
    m_delta = delta;
    return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    // Based on m_start, not the current position, so steps do not add up.
    if (Node* target = getTarget()) target->setPosition(m_start + m_delta * t);
}

}  // namespace engine
