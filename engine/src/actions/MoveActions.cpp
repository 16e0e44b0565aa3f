/*
 * Moves a node along straight, hopping and curved paths. Starting an action records the node's
 * position, and each update computes a new position from that record and t, so a skipped frame
 * does not change the path. The variants with absolute destinations reuse the relative ones: once
 * the base call has recorded the start, they turn the destination into an offset.
 */
#include "engine/MoveActions.h"

#include "engine/Node.h"

#include <cmath>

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
    // Sets the position outright, so other moves made to the node during the run are overwritten.
    if (Node* target = getTarget()) target->setPosition(m_start + m_delta * t);
}

MoveTo* MoveTo::create(float seconds, const Vec2& position) { return createAutoreleased<MoveTo>(seconds, position); }

bool MoveTo::init(float seconds, const Vec2& position) {
    m_end = position;
    return initWithDuration(seconds);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Set on each start, so a rerun from a new place still ends at m_end.
    m_delta = m_end - m_start;
}

JumpBy* JumpBy::create(float seconds, const Vec2& delta, float height, unsigned jumps) {
    return createAutoreleased<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, const Vec2& delta, float height, unsigned jumps) {
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return initWithDuration(seconds);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Each jump is a parabola peaking at `height` half way through it.
    const float phase = std::fmod(t * static_cast<float>(m_jumps), 1.f);
    // The factor 4 makes the peak equal m_height, since phase times (1 - phase) is at most 0.25.
    // At t 1 the arc is 0, so the node lands on its end point.
    const float arc = t >= 1 ? 0 : m_height * 4 * phase * (1 - phase);
    target->setPosition(m_start + Vec2(m_delta.x * t, m_delta.y * t + arc));
}

JumpTo* JumpTo::create(float seconds, const Vec2& position, float height, unsigned jumps) {
    return createAutoreleased<JumpTo>(seconds, position, height, jumps);
}

bool JumpTo::init(float seconds, const Vec2& position, float height, unsigned jumps) {
    m_end = position;
    // The empty delta holds the place until startWithTarget() knows where the node is.
    return JumpBy::init(seconds, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

namespace {
float bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    // Cubic Bezier for one axis: a and d are the ends, b and c pull the curve without it passing
    // through them in general.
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
    // Both axes start from 0 because the points are offsets; adding m_start places the curve in
    // the parent's terms.
    target->setPosition(m_start + Vec2(bezier(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                                       bezier(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)));
}

BezierTo* BezierTo::create(float seconds, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(seconds, config);
}

bool BezierTo::init(float seconds, const BezierConfig& config) {
    m_absolute = config;
    return BezierBy::init(seconds, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Derived from m_absolute, not from m_config, which already holds offsets after a first run.
    // Starting at x 10 with an end at x 30 gives an offset of 20.
    m_config = {m_absolute.controlPoint1 - m_start, m_absolute.controlPoint2 - m_start,
                m_absolute.endPosition - m_start};
}

}  // namespace engine
