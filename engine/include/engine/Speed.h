// Runs an action faster or slower.
#pragma once

#include "engine/Action.h"

namespace engine {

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

}  // namespace engine
