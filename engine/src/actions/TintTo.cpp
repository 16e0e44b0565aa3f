/*
 * Blends the target's colour, channel by channel, towards a fixed colour.
 */
#include "engine/TintTo.h"

#include "actions/ActionMath.h"
#include "engine/Node.h"

namespace engine {

TintTo* TintTo::create(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    return createAutoreleased<TintTo>(seconds, r, g, b);
}

bool TintTo::init(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    m_to = {r, g, b};
    return initWithDuration(seconds);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than at creation, so the blend begins from whatever colour earlier
    // actions left on the node.
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setColor({lerp(m_from.r, m_to.r, t), lerp(m_from.g, m_to.g, t), lerp(m_from.b, m_to.b, t)});
    }
}

}  // namespace engine
