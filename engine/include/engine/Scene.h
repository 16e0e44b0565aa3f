// The root of a running node tree; sized to the window and ignoring its anchor.
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

};

}  // namespace engine
