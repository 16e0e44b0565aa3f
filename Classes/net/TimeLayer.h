// Repeats the profile upload three times, 0.3 s apart, then removes itself and posts
// "RepeatUpdateServerGoldOver" (the town adds it on "RepeatUpdateServerGold").
#pragma once

#include "engine/Layer.h"

class TimeLayer : public engine::Layer {
public:
    static constexpr int kRepeats = 3;
    static constexpr float kInterval = 0.3f;

    static TimeLayer* create();
    bool init() override;
    void onEnter() override;

    int repeatsLeft() const { return m_iRepeatsLeft; }

private:
    void UpdateCurGold(float dt);

    int m_iRepeatsLeft = 0;
};
