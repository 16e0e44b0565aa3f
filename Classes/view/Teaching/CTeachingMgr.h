// The one door between the tutorial and the other screens. Screens call it when they are built
// (start triggers), before an action a lesson may forbid (a veto: `veto` is set to false, then to
// true where the current step refuses the action, and the caller then drops it), and when a
// battle ticks or ends. It reads the progress record and forwards to the track's overlay, which
// it holds weakly: an overlay goes with the screen it was attached to.
#pragma once

#include "app/CSingleton.h"
#include "engine/Ref.h"
#include "view/Teaching/CTeachingData.h"

namespace engine {
class Node;
}
class TeachingTownScene;
class TeachingPrewarScene;
class TeachingFightScene;

class CTeachingMgr : public CSingleton<CTeachingMgr> {
public:
    enum EnumTownSceneWarSelectCallback {
        WarSelect_FirstCard = 1,
        WarSelect_Attack = 2,
        WarSelect_BackToTown = 3,
        WarSelect_FirstCardWithMap = 4,
        WarSelect_CardWithMap = 5,
    };
    enum EnumTownSceneBarracksSelectCallback {
        Barracks_TouchCard = 1,
        Barracks_TurnToBack = 2,
        Barracks_TurnToFront = 3,
        Barracks_LevelUp = 4,
    };
    enum EnumPrewarSceneSelectCallback { Prewar_Soldier = 1, Prewar_Skill = 2 };

    static constexpr int kLastTownStep = CTeachingData::kLastTownStep;
    static constexpr int kLastPrewarStep = CTeachingData::kLastPrewarStep;
    static constexpr int kLastFightStep = CTeachingData::kLastFightStep;

    CTeachingMgr();
    ~CTeachingMgr() override;

    // Makes the record and loads "Teaching"; false when the file was damaged (it starts afresh).
    bool Init();
    void Fini();
    // Every track back to step 1, saved.
    bool Reset();

    bool IsTownSceneTutorialProgress() const;
    bool IsPrewarSceneTutorialProgress() const;
    bool IsFightingSceneTutorialProgress() const;
    int GetCurTownSceneStep() const;

    // ---- Town track ----
    bool TriggerTownSceneStartTutorial(engine::Node* town);
    bool TriggerTownSceneWarSelectPannelTutorial(engine::Node* town);
    void TriggerTownSceneBarracksSelectPannelDisableScroll();
    bool TriggerTownSceneBarracksSelectPannelTutorial(engine::Node* town);
    void OnTownSceneWarSelect(int code, bool& veto);
    void OnTownSceneBarracksSelectPannel(int code, bool& veto);
    // The same question for callers that want the answer back: true = vetoed.
    bool OnTownSceneBarracksSelectPannel(int code);

    // ---- Pre-battle track ----
    bool TriggerPrewarSceneStartTutorial(engine::Node* prewar);
    void OnSelected(int code);
    void OnContinued(int code, bool& veto);
    void OnPrewarSceneBack(bool& veto) const;

    // ---- Battle track ----
    bool TriggerFightSceneStartTutorial(engine::Node* battle);
    void OnPlayerPracticeTouch();
    void OnPlayerPracticeFighting(int waves);
    void OnNotifyPlayerPracticeSkill();
    void OnNotifyPlayerPracticeSoldier();
    void OnNotifyPlayerPracticeDropItem();
    void OnNotifyGameOver(bool win);
    // False while a skill or soldier lesson is running: it brings the hero down when the lesson's
    // action is missing and would do so again at once after a revive, so none is offered.
    bool CanOfferRevive() const;

    TeachingTownScene* GetTownOverlay() const { return m_pTownScene.get(); }
    TeachingPrewarScene* GetPrewarOverlay() const { return m_pPrewarScene.get(); }
    TeachingFightScene* GetFightOverlay() const { return m_pFightScene.get(); }

private:
    // The town overlay, or the "Assert error" box when the town's start trigger made none.
    TeachingTownScene* TownOverlayOrAssert(const char* function, int line) const;

    engine::WeakRef<TeachingTownScene> m_pTownScene;
    engine::WeakRef<TeachingPrewarScene> m_pPrewarScene;
    engine::WeakRef<TeachingFightScene> m_pFightScene;
};
