// Stand-in until the pre-battle scene is built.
#pragma once

#include "view/scene/StandInLayer.h"

class PrewarScene : public StandInLayer {
public:
    static engine::Scene* scene();
    static PrewarScene* create();
    bool init() override;
};
