// Actions built from others: in order, together, repeated, and time control (delay, speed, easing).
#pragma once

#include "engine/Action.h"

#include <vector>

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }
    void update(float) override {}
};

// Runs its children one after another. No child is skipped: each one crossed in a step gets
// its final update, and instant children fire once, in order.
class Sequence : public ActionInterval {
public:
    template <class... A>
    static Sequence* create(A*... actions) { return createWithVector({actions...}); }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Step {
        RefPtr<FiniteTimeAction> action;
        Ticks end;  // ticks from the sequence's start to this child's end
    };
    std::vector<Step> m_steps;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

// Runs its children together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... A>
    static Spawn* create(A*... actions) { return createWithVector({actions...}); }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 1;
    unsigned m_done = 0;
};

// Never done unless stopped; the time past the end of one run carries into the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(Ticks frameTicks) override;
    void update(float) override {}
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
};

// Scales the time its inner action sees (each step's ticks rounded).
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(Ticks frameTicks) override;
    void update(float) override {}
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
    float m_speed = 1;
};

// Fast start, gentle end: t' = sin(t·π/2).
class EaseSineOut : public ActionInterval {
public:
    static EaseSineOut* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace engine
