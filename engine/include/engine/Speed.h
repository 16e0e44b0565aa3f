// Runs an action faster or slower.
#pragma once

#include "engine/Action.h"

namespace engine {

// Scales the time its inner action sees (each step's ticks rounded); the inner action may be
// finite or endless (RepeatForever).
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    bool init(Action* action, float speed);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(Ticks frameTicks) override;
    void update(float) override {}
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    Action* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<Action> m_inner;
    float m_speed = 1;
};

}  // namespace engine
