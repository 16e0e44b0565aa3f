// Hides the target.
#pragma once

#include "engine/Action.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

protected:
    void fire() override;
};

}  // namespace engine
