// Turns a node to an angle the shorter way round.
#pragma once

#include "engine/RotateBy.h"

namespace engine {

// Turns the shorter way round (350 → 10 passes 0).
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float seconds, float degrees);
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;

private:
    float m_end = 0;
};

}  // namespace engine
