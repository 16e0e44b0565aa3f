/*
 * Hops to an absolute position by computing the offset at start.
 */
#include "engine/JumpTo.h"

#include "engine/Node.h"

namespace engine {

JumpTo* JumpTo::create(float seconds, const Vec2& position, float height, unsigned jumps) {
    return createAutoreleased<JumpTo>(seconds, position, height, jumps);
}

bool JumpTo::init(float seconds, const Vec2& position, float height, unsigned jumps) {
    m_end = position;
    return JumpBy::init(seconds, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // The empty delta from init() is only a placeholder; the real one needs m_start, which the
    // base call records.
    m_delta = m_end - m_start;
}

}  // namespace engine
