// Moves a percentage (a progress bar's) to a value. The target implements PercentageTarget.
#pragma once

#include "engine/Action.h"

namespace engine {

class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

// Starts at the current percentage, except that a full bar restarts from 0.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float seconds, float percentage);
    bool init(float seconds, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_from = 0, m_to = 100;
};

}  // namespace engine
