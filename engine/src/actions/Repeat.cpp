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
    const Ticks once = action->getDurationTicks();
    setDurationTicks(once > 0 && times > kForeverTicks / once ? kForeverTicks : once * times);
    return true;
}

bool Repeat::isDone() const {
    // An inner action that takes no time may need more frames than the zero duration says.
    return isStopped() || (ActionInterval::isDone() && m_done >= m_times);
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
    // Runs finished by now (by division: once × runs may not fit); a run that takes no time
    // completes at once, kMostInstantRunsPerStep at a time.
    const auto finishedByNow = [&] {
        return once > 0 ? static_cast<uint64_t>(now / once) : static_cast<uint64_t>(m_times);
    };
    unsigned runs = 0;
    while (m_done < m_times && finishedByNow() > m_done) {
        if (once == 0 && runs++ == kMostInstantRunsPerStep) return;
        m_inner->update(1);
        if (isStopped()) return;
        m_inner->stop();
        if (++m_done < m_times) m_inner->startWithTarget(getTarget());
    }
    if (m_done < m_times) m_inner->update(fraction(now - once * m_done, once));
}

}  // namespace engine
