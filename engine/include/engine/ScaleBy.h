// Scales a node by a factor of its start scale.
#pragma once

#include "engine/ScaleTo.h"

namespace engine {

// Multiplies the start scale.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleBy* create(float seconds, float factorX, float factorY);
    bool init(float seconds, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    float m_factorX = 1, m_factorY = 1;
};

}  // namespace engine
