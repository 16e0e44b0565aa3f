/*
 * Moves a node's opacity from its value at start to a given one.
 */
#include "engine/FadeTo.h"

#include "actions/ActionMath.h"
#include "engine/Node.h"

namespace engine {

FadeTo* FadeTo::create(float seconds, uint8_t opacity) { return createAutoreleased<FadeTo>(seconds, opacity); }

bool FadeTo::init(float seconds, uint8_t opacity) {
    m_to = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than at creation, so earlier actions in a sequence are taken into
    // account.
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerp(m_from, m_to, t));
}

}  // namespace engine
