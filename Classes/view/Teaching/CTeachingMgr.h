// Stand-in until the tutorial is built: the questions the shell and the profile ask of it (is
// the guided first battle in progress, is a barracks-panel action blocked). Without the
// tutorial nothing is in progress and nothing is blocked.
#pragma once

#include "app/CSingleton.h"
#include "engine/Log.h"

namespace engine {
class Node;
}

class CTeachingMgr : public CSingleton<CTeachingMgr> {
public:
    CTeachingMgr() { engine::Log::info("singleton CTeachingMgr created"); }
    // True while the battle-tutorial step is 1..8.
    bool IsFightingSceneTutorialProgress() const { return m_iFightTutorialStep >= 1 && m_iFightTutorialStep <= 8; }
    // True when the tutorial blocks the action `value` of the barracks selection panel.
    bool OnTownSceneBarracksSelectPannel(int value) { return m_iBlockedValue != 0 && value == m_iBlockedValue; }

    // The battle's reports to the tutorial; without it they change nothing.
    void OnPlayerPracticeTouch() {}
    void OnPlayerPracticeFighting(int /*nextGroup*/) {}
    void OnNotifyPlayerPracticeSkill() {}
    void OnNotifyPlayerPracticeSoldier() {}
    void OnNotifyGameOver(bool /*win*/) {}
    // Starts the battle tutorial's overlay on the layer when it is in progress; always true.
    bool TriggerFightSceneStartTutorial(engine::Node* /*layer*/) { return true; }

    // Tests set the battle-tutorial step (0: none) and block one action value (0: none).
    void SetFightTutorialStep(int step) { m_iFightTutorialStep = step; }
    void SetBlockedValue(int value) { m_iBlockedValue = value; }

private:
    int m_iFightTutorialStep = 0;
    int m_iBlockedValue = 0;
};
