#include "engine/Repeat.h"

#include "actions/ActionMath.h"
#include "engine/Node.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    m_inner = action;
    m_times = times;
    setDurationTicks(action->getDurationTicks() * times);
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_done < m_times) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const Ticks once = m_inner->getDurationTicks();
    const Ticks now = ticksAt(t, getDurationTicks());
    while (m_done < m_times && now >= once * (m_done + 1)) {
        m_inner->update(1);
        if (isStopped()) return;
        m_inner->stop();
        if (++m_done < m_times) m_inner->startWithTarget(getTarget());
    }
    if (m_done < m_times) m_inner->update(fraction(now - once * m_done, once));
}

}  // namespace engine
