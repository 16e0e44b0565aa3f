/*
 * Runs several actions side by side on one target, lasting as long as the longest of them.
 */
#include "engine/Spawn.h"

#include "actions/ActionMath.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!collect(actions, m_actions, "Spawn")) return false;
    Ticks longest = 0;
    for (auto& a : m_actions) longest = std::max(longest, a->getDurationTicks());
    setDurationTicks(longest);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& a : m_actions) a->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const Ticks now = ticksAt(t, getDurationTicks());
    const auto children = m_actions;
    for (auto& a : children) {
        // Each child is measured against its own length: at tick 45, children of 30 and 60 ticks
        // get fraction(45, 30) and fraction(45, 60).
        a->update(fraction(now, a->getDurationTicks()));
        // A child's update may stop the spawn, after which its siblings must not be updated.
        if (isStopped()) return;
    }
}

}  // namespace engine
