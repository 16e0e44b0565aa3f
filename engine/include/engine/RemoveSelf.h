// Removes the target from its parent, with cleanup.
#pragma once

#include "engine/Action.h"

namespace engine {

// Removes the target from its parent with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }

protected:
    void fire() override;
};

}  // namespace engine
