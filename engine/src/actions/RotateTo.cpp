/*
 * Turns a node to an absolute angle by the shorter way round.
 */
#include "engine/RotateTo.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float seconds, float degrees) { return createAutoreleased<RotateTo>(seconds, degrees); }

bool RotateTo::init(float seconds, float degrees) {
    m_end = degrees;
    return RotateBy::init(seconds, 0);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    m_start = std::fmod(m_start, 360.f);
    float diff = std::fmod(m_end - m_start, 360.f);
    // Brings the difference within 180 degrees either way: from 350 to 10 it is -340, which
    // becomes 20.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    m_delta = diff;
}

}  // namespace engine
