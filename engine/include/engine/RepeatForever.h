// Runs an action again and again.
#pragma once

#include "engine/Action.h"

namespace engine {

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

}  // namespace engine
