// Makes the target visible.
#pragma once

#include "engine/Action.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

protected:
    void fire() override;
};

}  // namespace engine
