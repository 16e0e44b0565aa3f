// Runs actions one after another.
#pragma once

#include "engine/Action.h"

#include <vector>

namespace engine {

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

}  // namespace engine
