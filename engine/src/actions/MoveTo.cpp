/*
 * Moves a node to an absolute position.
 */
#include "engine/MoveTo.h"

#include "engine/Node.h"

namespace engine {

MoveTo* MoveTo::create(float seconds, const Vec2& position) { return createAutoreleased<MoveTo>(seconds, position); }

bool MoveTo::init(float seconds, const Vec2& position) {
    m_end = position;
    return initWithDuration(seconds);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs m_start from the base call, so the order matters.
    m_delta = m_end - m_start;
}

}  // namespace engine
