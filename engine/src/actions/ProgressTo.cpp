/*
 * Animates the percentage of a target that offers one; other targets get a warning at start and
 * are then left alone.
 */
#include "engine/ProgressTo.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ProgressTo* ProgressTo::create(float seconds, float percentage) {
    return createAutoreleased<ProgressTo>(seconds, percentage);
}

bool ProgressTo::init(float seconds, float percentage) {
    m_to = percentage;
    return initWithDuration(seconds);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* bar = dynamic_cast<PercentageTarget*>(target);
    if (!bar) {
        Log::warn("ProgressTo: the target has no percentage; nothing to do");
        return;
    }
    m_from = bar->getPercentage();
    // A full bar starts again from empty, so filling to 100 is visible when repeated.
    if (m_from >= 100) m_from = 0;
}

void ProgressTo::update(float t) {
    // The cast also yields null when there is no target.
    if (auto* bar = dynamic_cast<PercentageTarget*>(getTarget())) bar->setPercentage(m_from + (m_to - m_from) * t);
}

}  // namespace engine
