// Stand-in until the tutorial is built: the questions the shell, the profile and the scenes ask
// of it (is a track in progress, is an action vetoed) and the town's triggers. Without the
// tutorial nothing is in progress, nothing is vetoed and the triggers start nothing; tests set
// the steps to play a track's holds.
#pragma once

#include "app/CSingleton.h"
#include "engine/Log.h"

namespace engine {
class Node;
}

class CTeachingMgr : public CSingleton<CTeachingMgr> {
public:
    CTeachingMgr() { engine::Log::info("singleton CTeachingMgr created"); }
    // The war-select board's guarded actions.
    enum EnumTownSceneWarSelectCallback {
        WarSelect_FirstCard = 1,
        WarSelect_Attack = 2,
        WarSelect_BackToTown = 3,
        WarSelect_FirstCardWithMap = 4,
        WarSelect_CardWithMap = 5,
    };

    // Reads the saved progress; the stand-in has none to read.
    bool Init() { return true; }

    // True while the battle-tutorial step is 1..8.
    bool IsFightingSceneTutorialProgress() const { return m_iFightTutorialStep >= 1 && m_iFightTutorialStep <= 8; }
    // True while the town step is 1..10, and while the pre-battle step is 1..2.
    bool IsTownSceneTutorialProgress() const { return m_iTownStep >= 1 && m_iTownStep <= 10; }
    bool IsPrewarSceneTutorialProgress() const { return m_iPrewarStep >= 1 && m_iPrewarStep <= 2; }
    int GetCurTownSceneStep() const { return m_iTownStep; }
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
    // Vetoes: `veto` is set true where the current step refuses the action.
    // During the war-board steps (town steps 3 and 4) back and the map-open card taps are refused.
    void OnTownSceneWarSelect(int code, bool& veto) const {
        veto = (m_iTownStep == 3 || m_iTownStep == 4) && code >= WarSelect_BackToTown;
    }
    void OnContinued(int /*code*/, bool& veto) const { veto = false; }
    void OnPrewarSceneBack(bool& veto) const { veto = IsPrewarSceneTutorialProgress(); }
    void OnSelected(int /*code*/) {}
    bool TriggerPrewarSceneStartTutorial(engine::Node* /*scene*/) { return true; }
    // The town's hooks: its build, the start button (true while the town track runs) and the
    // opening of a building's list dialog.
    void TriggerTownSceneStartTutorial(engine::Node* /*town*/) {}
    bool TriggerTownSceneWarSelectPannelTutorial(engine::Node* /*town*/) { return false; }
    void TriggerTownSceneBarracksSelectPannelDisableScroll() {}
    void TriggerTownSceneBarracksSelectPannelTutorial(engine::Node* /*town*/) {}

    // Tests set the steps (0: none) and block one action value (0: none).
    void SetFightTutorialStep(int step) { m_iFightTutorialStep = step; }
    void SetTownTutorialStep(int step) { m_iTownStep = step; }
    void SetPrewarTutorialStep(int step) { m_iPrewarStep = step; }
    void SetBlockedValue(int value) { m_iBlockedValue = value; }

private:
    int m_iFightTutorialStep = 0;
    int m_iTownStep = 0;
    int m_iPrewarStep = 0;
    int m_iBlockedValue = 0;
};
