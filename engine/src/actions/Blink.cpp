/*
 * Toggles a node's visibility a set number of times and restores the original state at the end or
 * on stop.
 */
#include "engine/Blink.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float seconds, unsigned times) { return createAutoreleased<Blink>(seconds, times); }

bool Blink::init(float seconds, unsigned times) {
    // Zero would make the slice in update() a division by zero.
    m_times = times > 0 ? times : 1;
    return initWithDuration(seconds);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::stop() {
    if (Node* target = getTarget()) target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const float slice = 1.f / static_cast<float>(m_times);
    // Hidden in the first half of each slice, shown in the second.
    target->setVisible(t >= 1 ? m_originalVisible : std::fmod(t, slice) > slice / 2);
}

}  // namespace engine
