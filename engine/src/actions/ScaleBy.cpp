/*
 * Scales a node by factors of its scale at start.
 */
#include "engine/ScaleBy.h"

#include "engine/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(seconds, factorX, factorY);
}

bool ScaleBy::init(float seconds, float factorX, float factorY) {
    m_factorX = factorX;
    m_factorY = factorY;
    // The ones are placeholders; startWithTarget() replaces both ends with start times factor,
    // such as 2 times 1.5 for 3.
    return ScaleTo::init(seconds, 1, 1);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

}  // namespace engine
