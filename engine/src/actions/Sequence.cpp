/*
 * Plays child actions one after another on a single timeline measured in ticks. init records where
 * each child ends, and update turns the normalized time back into ticks and walks forward from the
 * current child. Children start only when the walk reaches them.
 */
#include "engine/Sequence.h"

#include "actions/ActionMath.h"
#include "engine/Node.h"

namespace engine {

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> children;
    if (!collect(actions, children, "Sequence")) return false;
    Ticks end = 0;
    for (auto& a : children) {
        end += a->getDurationTicks();
        // Ends are cumulative: children of 30 and 60 ticks get ends 30 and 90.
        m_steps.push_back({a, end});
    }
    setDurationTicks(end);
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Finished children were already stopped by update, and later ones never started.
    if (m_current < m_steps.size() && m_currentStarted) m_steps[m_current].action->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const Ticks now = ticksAt(t, getDurationTicks());
    // One long frame may finish several children. A zero-length child skips the fraction below,
    // since now is never less than its end.
    while (m_current < m_steps.size()) {
        FiniteTimeAction* child = m_steps[m_current].action.get();
        if (!m_currentStarted) {
            child->startWithTarget(getTarget());
            m_currentStarted = true;
        }
        const Ticks begin = m_current == 0 ? 0 : m_steps[m_current - 1].end;
        const Ticks end = m_steps[m_current].end;
        if (now < end) {
            child->update(fraction(now - begin, end - begin));
            return;
        }
        child->update(1);
        // The child's callback may have stopped us (its node removed with cleanup).
        if (isStopped()) return;
        child->stop();
        ++m_current;
        m_currentStarted = false;
    }
}

}  // namespace engine
