// Fades a node out from opaque.
#pragma once

#include "engine/FadeTo.h"

namespace engine {

// 255 → 0 whatever the start opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
    void startWithTarget(Node* target) override;
};

}  // namespace engine
