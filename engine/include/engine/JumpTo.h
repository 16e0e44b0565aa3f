// Jumps a node to a position.
#pragma once

#include "engine/Geometry.h"
#include "engine/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, const Vec2& position, float height, unsigned jumps);
    bool init(float seconds, const Vec2& position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

}  // namespace engine
