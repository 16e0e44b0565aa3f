/*
 * Follows a Bezier curve given in absolute positions by turning it into offsets for the relative
 * version at start.
 */
#include "engine/BezierTo.h"

#include "engine/Node.h"

namespace engine {

BezierTo* BezierTo::create(float seconds, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(seconds, config);
}

bool BezierTo::init(float seconds, const BezierConfig& config) {
    m_absolute = config;
    return BezierBy::init(seconds, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Recomputed from m_absolute on each start, so a rerun from another position still ends at the
    // same point.
    m_config = {m_absolute.controlPoint1 - m_start, m_absolute.controlPoint2 - m_start,
                m_absolute.endPosition - m_start};
}

}  // namespace engine
