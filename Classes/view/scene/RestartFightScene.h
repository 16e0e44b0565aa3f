// The blank scene a restart passes through: 0.5 s after its entrance it fades to a new battle.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

class RestartFightScene : public engine::Layer {
public:
    static constexpr int kDelayTag = 111;

    static engine::Scene* scene();
    static RestartFightScene* create();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void doChangeToFightScene();
};
