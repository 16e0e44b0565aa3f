// Base classes of actions. The manager calls step() once per frame; composites drive their
// children through update(t) with t in 0..1. A stopped action counts as done.
#pragma once

#include "engine/Ref.h"
#include "engine/Ticks.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    // Captures the start values from the target.
    virtual void startWithTarget(Node* target);
    // Detaches from the target; afterwards isDone() is true.
    virtual void stop();
    virtual bool isDone() const { return m_stopped; }
    // One frame: the first step after start sees zero elapsed time.
    virtual void step(Ticks frameTicks) = 0;
    // Sets the state at fraction t (0..1) of the way through.
    virtual void update(float t) = 0;

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;
    bool isStopped() const { return m_stopped; }

private:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
    bool m_stopped = false;
};

// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    Ticks getDurationTicks() const { return m_duration; }
    float getDuration() const { return ticksToSeconds(m_duration); }

protected:
    void setDuration(float seconds) { m_duration = secondsToTicks(seconds); }
    void setDurationTicks(Ticks ticks) { m_duration = ticks; }

private:
    Ticks m_duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(Ticks frameTicks) override;
    Ticks getElapsedTicks() const { return m_elapsed; }
    // Restarts on the same target with `elapsed` already run (RepeatForever's overshoot).
    void restart(Ticks elapsed);

protected:
    bool initWithDuration(float seconds) { setDuration(seconds); return true; }

private:
    Ticks m_elapsed = 0;
    bool m_firstStep = true;
};

// Fires once, on its first step (or when a composite crosses it).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_fired || Action::isDone(); }
    void step(Ticks) override { update(1); }
    void update(float t) override;

protected:
    virtual void fire() = 0;

private:
    bool m_fired = false;
};

}  // namespace engine
