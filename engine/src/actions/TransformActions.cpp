/*
 * Animates a node's rotation and scale by interpolating from values captured when the action
 * starts. The absolute rotation is built on the relative one, and the relative scale on the
 * absolute one. Each derived class fills in the missing end or delta in startWithTarget, once the
 * node's current value is known.
 */
#include "engine/TransformActions.h"

#include "engine/Node.h"

#include <cmath>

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
    if (Node* target = getTarget()) target->setRotation(m_start + m_delta * t);
}

RotateTo* RotateTo::create(float seconds, float degrees) { return createAutoreleased<RotateTo>(seconds, degrees); }

bool RotateTo::init(float seconds, float degrees) {
    m_end = degrees;
    // The zero delta is a placeholder until startWithTarget computes the real one.
    return RotateBy::init(seconds, 0);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    m_start = std::fmod(m_start, 360.f);
    float diff = std::fmod(m_end - m_start, 360.f);
    // Picks the shorter way round: from 350 to 10 the difference is -340, which becomes 20, so the
    // node turns forward to 370.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    m_delta = diff;
}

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
    target->setScaleX(m_startX + (m_endX - m_startX) * t);
    target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(seconds, factorX, factorY);
}

bool ScaleBy::init(float seconds, float factorX, float factorY) {
    m_factorX = factorX;
    m_factorY = factorY;
    // The end scale of 1 is a placeholder, replaced at start.
    return ScaleTo::init(seconds, 1, 1);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base call must come first because it captures the start scale: 2 with factor 1.5 ends at
    // 3.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

}  // namespace engine
