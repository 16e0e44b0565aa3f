// The pre-battle lessons: pick a soldier kind (step 1), then a skill (step 2), with the scene's
// own controls under two spotlights rendered once when the overlay attaches.
#pragma once

#include "view/Teaching/CBaseTeachingLayer.h"

class TeachingPrewarScene : public CBaseTeachingLayer {
public:
    enum EnumPrewarSceneStep { PrewarStep_Soldier = 1, PrewarStep_Skill = 2 };

    static TeachingPrewarScene* create();

    bool TriggerTutorial(engine::Node* node) override;
    bool RunStep(int step) override;
    void ResetUIAsDefault() override;

    void onSelected(int step);
    bool IsSelected(int step) const;
    void onContinued(int step);
    void onDelay();
    engine::Sprite* GetSpotlight(int step) const;
    // The window boxes of the holes of step 1's or step 2's spotlight.
    const std::vector<engine::Rect>& GetStepHoles(int step) const;

private:
    engine::WeakRef<engine::Sprite> m_pSpotlight[2];
    std::vector<engine::Rect> m_vStepHoles[2];
    bool m_bSelected[2] = {false, false};
};
