// Scales a node to a factor.
#pragma once

#include "engine/Action.h"

namespace engine {

// Keeps a start and an end scale per axis; ScaleBy replaces the start step but inherits update()
// unchanged.
class ScaleTo : public ActionInterval {
public:
    // Uniform scaling: create(2, 3) forwards to create(2, 3, 3).
    static ScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Open to subclasses, since ScaleBy shares update().
    float m_startX = 1, m_startY = 1, m_endX = 1, m_endY = 1;
};

}  // namespace engine
