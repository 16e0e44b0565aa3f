/*
 * Builds actions out of other actions: in order, side by side, repeated, sped up or eased.
 * Sequence, Spawn and Repeat derive a duration in ticks from their children, then turn t back into
 * a tick position and give each child its own fraction. RepeatForever and Speed forward step()
 * instead and set no duration. Wrappers start a child before updating it and pass stop() on to it.
 * A child's update may stop its wrapper, so the loops check isStopped() before going on.
 */
#include "engine/CompositeActions.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// The position inside a run of `duration` ticks at fraction t.
Ticks ticksAt(float t, Ticks duration) { return static_cast<Ticks>(std::llround(static_cast<double>(t) * duration)); }

float fraction(Ticks part, Ticks whole) {
    // A part with no length counts as finished, which also avoids dividing by zero. Clamping lets
    // callers pass positions beyond the end.
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 1.f;
}

// Takes a reference to each child and fails on the first null, leaving the children before it in
// `into`.
bool collect(const std::vector<FiniteTimeAction*>& actions, std::vector<RefPtr<FiniteTimeAction>>& into,
             const char* what) {
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            Log::error("%s: a null child action", what);
            return false;
        }
        into.emplace_back(a);
    }
    return true;
}
}  // namespace

DelayTime* DelayTime::create(float seconds) { return createAutoreleased<DelayTime>(seconds); }

// --- Sequence -------------------------------------------------------------------------------

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> children;
    if (!collect(actions, children, "Sequence")) return false;
    Ticks end = 0;
    for (auto& a : children) {
        end += a->getDurationTicks();
        // Each step stores its end as a running total: durations 10, 0 and 20 give ends 10, 10 and
        // 30.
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
    // Only the current child can be running: earlier ones were stopped in update() and later ones
    // have not started.
    if (m_current < m_steps.size() && m_currentStarted) m_steps[m_current].action->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const Ticks now = ticksAt(t, getDurationTicks());
    // One large frame may finish several children, so the loop carries on until a child is still
    // in progress. With ends 10, 10 and 30, a first update at t 0.5 is tick 15: the first two
    // children complete and the third gets 5/20, or 0.25.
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
        // Every child gets its final state, even one that has no length or was skipped over by a
        // long frame.
        child->update(1);
        // The child's callback may have stopped us (its node removed with cleanup).
        if (isStopped()) return;
        child->stop();
        ++m_current;
        m_currentStarted = false;
    }
}

// --- Spawn ----------------------------------------------------------------------------------

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!collect(actions, m_actions, "Spawn")) return false;
    Ticks longest = 0;
    // The longest child sets the length; with no children it stays 0.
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
    // Copying the references keeps the children alive while their updates run.
    const auto children = m_actions;
    for (auto& a : children) {
        // Shorter children stay at 1 once done: at tick 20, a child of 10 ticks gets 1 and one of
        // 40 gets 0.5.
        a->update(fraction(now, a->getDurationTicks()));
        if (isStopped()) return;
    }
}

// --- Repeat ---------------------------------------------------------------------------------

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
    // After the last run the inner action is already stopped, and with zero times it was never
    // started.
    if (m_done < m_times) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const Ticks once = m_inner->getDurationTicks();
    const Ticks now = ticksAt(t, getDurationTicks());
    // Completes each run that ends by now. With 3 runs of 100 ticks, a jump to tick 250 finishes
    // two and leaves the third at 0.5. An inner action with no length goes through all its runs in
    // one update.
    while (m_done < m_times && now >= once * (m_done + 1)) {
        m_inner->update(1);
        if (isStopped()) return;
        m_inner->stop();
        // Restarted only if another run follows, so stop() can tell from m_done whether the inner
        // action is active.
        if (++m_done < m_times) m_inner->startWithTarget(getTarget());
    }
    if (m_done < m_times) m_inner->update(fraction(now - once * m_done, once));
}

// --- RepeatForever --------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(Ticks frameTicks) {
    m_inner->step(frameTicks);
    // A run shorter than the overshoot restarts at most once per frame.
    if (!isStopped() && m_inner->isDone()) {
        const Ticks overshoot = m_inner->getElapsedTicks() - m_inner->getDurationTicks();
        // Carries the extra time into the next run to keep the rhythm: a length of 100 with 250
        // elapsed restarts at 50. The lower bounds rule out a negative overshoot and a modulo by
        // zero.
        m_inner->restart(std::max<Ticks>(0, overshoot) % std::max<Ticks>(1, m_inner->getDurationTicks()));
    }
}

// --- Speed ----------------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) { return createAutoreleased<Speed>(action, speed); }

bool Speed::init(ActionInterval* action, float speed) {
    if (!action) return false;
    m_inner = action;
    m_speed = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::stop() {
    m_inner->stop();
    Action::stop();
}

// With no duration set here, completion comes from the inner action.
bool Speed::isDone() const { return Action::isDone() || m_inner->isDone(); }

void Speed::step(Ticks frameTicks) {
    // Scales the frame time and rounds it to whole ticks: 10 ticks at speed 1.25 are 12.5, passed
    // on as 13.
    m_inner->step(static_cast<Ticks>(std::llround(static_cast<double>(frameTicks) * m_speed)));
}

// --- EaseSineOut ----------------------------------------------------------------------------

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createAutoreleased<EaseSineOut>(action); }

bool EaseSineOut::init(ActionInterval* action) {
    if (!action) return false;
    m_inner = action;
    setDurationTicks(action->getDurationTicks());
    return true;
}

void EaseSineOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseSineOut::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// Fast at first, then slowing: t 0.5 becomes about 0.71, while 0 and 1 keep their places.
void EaseSineOut::update(float t) { m_inner->update(std::sin(t * std::numbers::pi_v<float> / 2)); }

}  // namespace engine
