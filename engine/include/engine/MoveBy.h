// Moves a node by an offset, writing absolute positions (start + progress), so a later per-frame
// update of the position wins.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, const Vec2& delta);
    bool init(float seconds, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start, m_delta;
};

}  // namespace engine
