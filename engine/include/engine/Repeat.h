// Runs an action a number of times. An action that takes no time (an instant one) runs at most
// kMostInstantRunsPerStep times a frame; the rest follow in the next frames.
#pragma once

#include "engine/Action.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static constexpr unsigned kMostInstantRunsPerStep = 1000;

    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 1;
    unsigned m_done = 0;
};

}  // namespace engine
