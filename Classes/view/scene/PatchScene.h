// Stand-in until the boot scene is built: the first scene the launch handler runs.
#pragma once

#include "view/scene/StandInLayer.h"

class PatchScene : public StandInLayer {
public:
    static engine::Scene* scene();
    static PatchScene* create();
    bool init() override;
};
