/*
 * Moves a node along a cubic Bezier curve whose control points and end are offsets from the
 * position it had when the action started.
 */
#include "engine/BezierBy.h"

#include "engine/Node.h"

namespace engine {

namespace {
float bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    // The four weights add up to 1; at t 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float seconds, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(seconds, config);
}

bool BezierBy::init(float seconds, const BezierConfig& config) {
    m_config = config;
    return initWithDuration(seconds);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void BezierBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const BezierConfig& c = m_config;
    // The curve starts at 0 because m_start is added afterwards, so t 0 gives the start and t 1
    // gives start plus endPosition.
    target->setPosition(m_start + Vec2(bezier(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                                       bezier(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)));
}

}  // namespace engine
