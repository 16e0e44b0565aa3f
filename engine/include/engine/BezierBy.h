// Moves a node along a cubic Bézier curve whose points are relative to the start.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

struct BezierConfig {
    Vec2 controlPoint1, controlPoint2, endPosition;
};

// Control and end points relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float seconds, const BezierConfig& config);
    bool init(float seconds, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start;
    BezierConfig m_config;
};

}  // namespace engine
