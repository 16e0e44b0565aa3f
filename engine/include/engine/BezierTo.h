// Moves a node along a cubic Bézier curve given in the parent's space.
#pragma once

#include "engine/BezierBy.h"

namespace engine {

// Control and end points in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float seconds, const BezierConfig& config);
    bool init(float seconds, const BezierConfig& config);
    void startWithTarget(Node* target) override;

private:
    BezierConfig m_absolute;
};

}  // namespace engine
