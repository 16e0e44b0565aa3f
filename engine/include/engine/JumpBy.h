// Moves a node by an offset in parabolic jumps.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

// `jumps` arcs of `height` while moving by `delta`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float seconds, const Vec2& delta, float height, unsigned jumps);
    bool init(float seconds, const Vec2& delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start, m_delta;
    float m_height = 0;
    unsigned m_jumps = 1;
};

}  // namespace engine
