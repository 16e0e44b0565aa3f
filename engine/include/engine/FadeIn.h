// Fades a node in from transparent.
#pragma once

#include "engine/FadeTo.h"

namespace engine {

// 0 → 255 whatever the start opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 255); }
    void startWithTarget(Node* target) override;
};

}  // namespace engine
