// The town lessons: steps 1-4 lead a new player from the town to the first level's attack
// button, steps 5-10 (after the first won battle) into the barracks list and its first upgrade.
#pragma once

#include "view/Teaching/CBaseTeachingLayer.h"

class TeachingTownScene : public CBaseTeachingLayer {
public:
    static constexpr const char* kFirstLevelPoint = "changeFirstLevelTeachP";

    static TeachingTownScene* create();
    ~TeachingTownScene() override;

    bool TriggerTutorial(engine::Node* node) override;
    bool RunStep(int step) override;
    void ResetUIAsDefault() override;
    void onExit() override;

    void onContinueBtn();
    void onFrameBtn();
    void onDelay();
    void onTownSceneWarSelectPannel();
    void onTownSceneWarSelectAttack();
    void onTownSceneBarracksSelectPannel();
    void onTownSceneBarracksSelectLevelUp();
    // The first level's point (world coordinates) on the war-select board's map.
    void setFirstLevelP(const engine::Vec2& point);

private:
    // Plays the click, records the step as finished and moves the track on.
    void EndStep();
    void ShowFrameButton(const engine::Vec2& at);
    void ShowExtraInsteadOfContinue();
    void StopObservingFirstLevel();

    float m_fSavedScaleX = 0;
    float m_fSavedScaleY = 0;
    bool m_bObservingFirstLevel = false;
};
