// Turns a node by an angle (degrees, clockwise).
#pragma once

#include "engine/Action.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float deltaDegrees);
    bool init(float seconds, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_start = 0, m_delta = 0;
};

}  // namespace engine
