// Moves a node to a position.
#pragma once

#include "engine/Geometry.h"
#include "engine/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, const Vec2& position);
    bool init(float seconds, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

}  // namespace engine
