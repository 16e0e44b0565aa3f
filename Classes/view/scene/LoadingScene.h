// Stand-in until the loading scene is built: remembers which scene it would load.
#pragma once

#include "view/scene/StandInLayer.h"

class LoadingScene : public StandInLayer {
public:
    enum SCENE_TYPE { SCENE_TYPE_PREWAR = 1, SCENE_TYPE_FIGHT = 2 };

    static engine::Scene* scene(SCENE_TYPE type);
    static LoadingScene* create(SCENE_TYPE type);
    bool init(SCENE_TYPE type);

    SCENE_TYPE sceneType() const { return m_type; }

private:
    SCENE_TYPE m_type = SCENE_TYPE_PREWAR;
};
