/*
 * Changes a node's x and y scale in a straight line from their values at start to the given ones.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Each axis runs on its own: from 1 to 3, t 0.5 gives 2.
    target->setScaleX(m_startX + (m_endX - m_startX) * t);
    target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

}  // namespace engine
