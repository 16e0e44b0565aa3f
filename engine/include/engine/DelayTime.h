// Waits; the gap in a Sequence.
#pragma once

#include "engine/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }
    void update(float) override {}
};

}  // namespace engine
