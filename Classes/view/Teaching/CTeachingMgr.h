// Stand-in until the tutorial is built: the questions the shell, the profile and the scenes ask
// of it (is the guided first battle in progress, is a barracks-panel action blocked, which town
// step is current) and the town's triggers. Without the tutorial every track counts as done:
// nothing is in progress, nothing is blocked and the triggers start nothing.
#pragma once

#include "app/CSingleton.h"

namespace engine {
class Node;
}

class CTeachingMgr : public CSingleton<CTeachingMgr> {
public:
    // Reads the saved progress; the stand-in has none to read.
    bool Init() { return true; }

    // True while the battle-tutorial step is 1..8.
    bool IsFightingSceneTutorialProgress() const { return m_iFightTutorialStep >= 1 && m_iFightTutorialStep <= 8; }
    // True when the tutorial blocks the action `value` of the barracks selection panel.
    bool OnTownSceneBarracksSelectPannel(int value) { return m_iBlockedValue != 0 && value == m_iBlockedValue; }
    // The current town step; 1 means the opening story has not been seen, 0 the track is done.
    int GetCurTownSceneStep() const { return m_iTownStep; }

    // The town's hooks: its build, the start button (true while the town track runs) and the
    // opening of a building's list dialog.
    void TriggerTownSceneStartTutorial(engine::Node* /*town*/) {}
    bool TriggerTownSceneWarSelectPannelTutorial(engine::Node* /*town*/) { return false; }
    void TriggerTownSceneBarracksSelectPannelDisableScroll() {}
    void TriggerTownSceneBarracksSelectPannelTutorial(engine::Node* /*town*/) {}

    // Tests set the battle-tutorial step (0: none), the town step, and block one action value (0: none).
    void SetFightTutorialStep(int step) { m_iFightTutorialStep = step; }
    void SetTownSceneStep(int step) { m_iTownStep = step; }
    void SetBlockedValue(int value) { m_iBlockedValue = value; }

private:
    int m_iFightTutorialStep = 0;
    int m_iTownStep = 0;
    int m_iBlockedValue = 0;
};
