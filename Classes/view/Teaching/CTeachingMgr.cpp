/*
 * Routes tutorial calls from the town, pre-battle and battle screens to the overlay of the
 * matching track, with the step in the progress record deciding what a call does. A start trigger
 * creates an overlay, stores it in a weak reference, attaches it and runs a step that fits; later
 * callbacks compare the step with the action and then forward, refuse or ignore it. Nothing here
 * moves a track on to its next step: steps are only set back or entered again. Init has to run
 * first, since without a record the current step reads -1.
 */
#include "view/Teaching/CTeachingMgr.h"

#include "app/GameConfig.h"
#include "engine/Log.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/TeachingFightScene.h"
#include "view/Teaching/TeachingPrewarScene.h"
#include "view/Teaching/TeachingTownScene.h"
#include "vo/AssertBox.h"

namespace {
constexpr const char* kSource = "Classes/view/Teaching/CTeachingMgr";

CTeachingData* record() { return CSingleton<CTeachingData>::instance(); }
int townStep() { return record()->GetCurTownSceneStep(); }
int prewarStep() { return record()->GetCurPrewarSceneStep(); }
int fightStep() { return record()->GetCurFightingSceneStep(); }
}  // namespace

CTeachingMgr::CTeachingMgr() { engine::Log::info("singleton CTeachingMgr created"); }

CTeachingMgr::~CTeachingMgr() = default;

bool CTeachingMgr::Init() {
    if (!record()->Init()) return false;
    // After damage or an unreadable file Load has already put a fresh record in place, so false
    // here still leaves a usable tutorial at step 1.
    return record()->Load();
}

void CTeachingMgr::Fini() { record()->Fini(); }

bool CTeachingMgr::Reset() {
    // This changes memory only; without the Save below, the next Load would bring the old steps
    // back from the file.
    record()->Reset();
    return record()->Save();
}

// Step 11, reached after lesson 10, lies above the range and -1 (no record) below it, so a
// finished track and a missing record both give false.
bool CTeachingMgr::IsTownSceneTutorialProgress() const { return townStep() >= 1 && townStep() <= kLastTownStep; }

bool CTeachingMgr::IsPrewarSceneTutorialProgress() const {
    return prewarStep() >= 1 && prewarStep() <= kLastPrewarStep;
}

bool CTeachingMgr::IsFightingSceneTutorialProgress() const {
    return fightStep() >= 1 && fightStep() <= kLastFightStep;
}

int CTeachingMgr::GetCurTownSceneStep() const { return townStep(); }

TeachingTownScene* CTeachingMgr::TownOverlayOrAssert(const char* function, int line) const {
    TeachingTownScene* overlay = m_pTownScene.get();
    if (!overlay) ShowAssertBox(kSource, function, line);
    return overlay;
}

// ---- Town track ----

bool CTeachingMgr::TriggerTownSceneStartTutorial(engine::Node* town) {
    if (!IsTownSceneTutorialProgress()) return true;
    TeachingTownScene* overlay = TeachingTownScene::create();
    if (!overlay) return true;
    m_pTownScene = overlay;
    overlay->TriggerTutorial(town);
    const int step = townStep();
    // Steps 3, 4 and 7 wait for the panel triggers further down. Step 5 also depends on the battle
    // track: with that at step 4 nothing runs here, with it at 9 (finished) lesson 5 starts.
    if (step == 1 || step == 2) overlay->RunStep(step);
    else if (step == 5 && !IsFightingSceneTutorialProgress()) overlay->RunStep(5);
    return true;
}

bool CTeachingMgr::TriggerTownSceneWarSelectPannelTutorial(engine::Node* town) {
    if (!IsTownSceneTutorialProgress()) return false;
    TeachingTownScene* overlay = TownOverlayOrAssert("TriggerTownSceneWarSelectPannelTutorial", __LINE__);
    if (!overlay) return false;
    overlay->TriggerTutorial(town);
    if (townStep() == 3 || townStep() == 4) {
        // A player who left at step 4 takes the panel lesson again from 3. At step 3 the jump
        // changes no step but still counts one more pass of it.
        record()->GotoTownSceneStep(3);
        overlay->RunStep(3);
    }
    return true;
}

void CTeachingMgr::TriggerTownSceneBarracksSelectPannelDisableScroll() {
    if (IsTownSceneTutorialProgress() && townStep() == 7) GameConfig::SetIsTeaching(true);
}

bool CTeachingMgr::TriggerTownSceneBarracksSelectPannelTutorial(engine::Node* town) {
    if (!IsTownSceneTutorialProgress()) return true;
    TeachingTownScene* overlay = TownOverlayOrAssert("TriggerTownSceneBarracksSelectPannelTutorial", __LINE__);
    if (!overlay) return false;
    overlay->TriggerTutorial(town);
    if (townStep() == 7) {
        // The step stays 7; the jump is made for its side effect, one more counted pass of step 7.
        record()->GotoTownSceneStep(7);
        overlay->RunStep(7);
    }
    return true;
}

void CTeachingMgr::OnTownSceneWarSelect(int code, bool& veto) {
    // Cleared ahead of the early return, so an old value in the caller's variable cannot be taken
    // for a refusal.
    veto = false;
    if (townStep() != 3 && townStep() != 4) return;
    TeachingTownScene* overlay = m_pTownScene.get();
    switch (code) {
        case WarSelect_FirstCard:
            if (overlay) overlay->onTownSceneWarSelectPannel();
            break;
        case WarSelect_Attack:
            if (overlay) overlay->onTownSceneWarSelectAttack();
            break;
        case WarSelect_BackToTown:
        case WarSelect_FirstCardWithMap:
        case WarSelect_CardWithMap:
            // The step alone decides this refusal, so it holds even when the overlay is gone.
            veto = true;
            break;
        default:
            break;
    }
}

void CTeachingMgr::OnTownSceneBarracksSelectPannel(int code, bool& veto) {
    veto = false;
    const int step = townStep();
    if (step < 7 || step > 10) return;
    TeachingTownScene* overlay = m_pTownScene.get();
    switch (code) {
        case Barracks_TouchCard:
            // Card touches and level-up mirror each other: step 9 refuses the touch and lets the
            // level-up through, while steps 7, 8 and 10 do the opposite.
            veto = step == 9;
            break;
        case Barracks_TurnToBack:
        case Barracks_TurnToFront:
            if (overlay) overlay->onTownSceneBarracksSelectPannel();
            break;
        case Barracks_LevelUp:
            if (step == 9) {
                if (overlay) overlay->onTownSceneBarracksSelectLevelUp();
            } else {
                veto = true;
            }
            break;
        default:
            break;
    }
}

bool CTeachingMgr::OnTownSceneBarracksSelectPannel(int code) {
    bool veto = false;
    OnTownSceneBarracksSelectPannel(code, veto);
    return veto;
}

// ---- Pre-battle track ----

bool CTeachingMgr::TriggerPrewarSceneStartTutorial(engine::Node* prewar) {
    if (!IsPrewarSceneTutorialProgress()) return true;
    TeachingPrewarScene* overlay = TeachingPrewarScene::create();
    if (!overlay) return true;
    m_pPrewarScene = overlay;
    overlay->TriggerTutorial(prewar);
    overlay->RunStep(prewarStep());
    return true;
}

void CTeachingMgr::OnSelected(int code) {
    TeachingPrewarScene* overlay = m_pPrewarScene.get();
    if (!overlay) return;
    // A step accepts just its own code: at step 1 a Prewar_Skill selection is dropped, at step 2 a
    // Prewar_Soldier one.
    if ((prewarStep() == 1 && code == Prewar_Soldier) || (prewarStep() == 2 && code == Prewar_Skill))
        overlay->onSelected(code);
}

void CTeachingMgr::OnContinued(int code, bool& veto) {
    veto = false;
    if (!IsPrewarSceneTutorialProgress()) return;
    if (code != Prewar_Soldier && code != Prewar_Skill) return;
    TeachingPrewarScene* overlay = m_pPrewarScene.get();
    // Continuing needs the overlay to confirm the selection, so a missing overlay is refused like
    // an unselected code.
    if (overlay && overlay->IsSelected(code)) overlay->onContinued(code);
    else veto = true;
}

void CTeachingMgr::OnPrewarSceneBack(bool& veto) const { veto = IsPrewarSceneTutorialProgress(); }

// ---- Battle track ----

bool CTeachingMgr::TriggerFightSceneStartTutorial(engine::Node* battle) {
    if (!IsFightingSceneTutorialProgress()) return true;
    TeachingFightScene* overlay = TeachingFightScene::create();
    if (!overlay) return true;
    m_pFightScene = overlay;
    overlay->TriggerTutorial(battle);
    // Has to follow TriggerTutorial, because RunStep gives false while no screen is attached. For
    // steps 7 and 8 it shows nothing and just lifts the pause that the trigger set.
    overlay->RunStep(fightStep());
    return true;
}

void CTeachingMgr::OnPlayerPracticeTouch() {
    if (TeachingFightScene* overlay = m_pFightScene.get(); overlay && fightStep() == 2) overlay->OnPlayerPracticeTouch();
}

void CTeachingMgr::OnPlayerPracticeFighting(int waves) {
    TeachingFightScene* overlay = m_pFightScene.get();
    // Waves count from step 4 on; in steps 1 to 3 the wave number is dropped.
    if (overlay && fightStep() >= 4 && IsFightingSceneTutorialProgress()) overlay->OnPlayerPracticeFighting(waves);
}

void CTeachingMgr::OnNotifyPlayerPracticeSkill() {
    // A skill used before step 5 is not passed on, so it cannot complete the lesson in advance.
    if (TeachingFightScene* overlay = m_pFightScene.get(); overlay && fightStep() == 5) overlay->OnNotifyPlayerPracticeSkill();
}

void CTeachingMgr::OnNotifyPlayerPracticeSoldier() {
    if (TeachingFightScene* overlay = m_pFightScene.get(); overlay && fightStep() == 6)
        overlay->OnNotifyPlayerPracticeSoldier();
}

void CTeachingMgr::OnNotifyPlayerPracticeDropItem() {
    if (TeachingFightScene* overlay = m_pFightScene.get(); overlay && fightStep() == 7)
        overlay->OnNotifyPlayerPracticeDropItem();
}

bool CTeachingMgr::CanOfferRevive() const { return fightStep() != 5 && fightStep() != 6; }

void CTeachingMgr::OnNotifyGameOver(bool win) {
    TeachingFightScene* overlay = m_pFightScene.get();
    // Once the track is finished (step 9), a later win or defeat no longer reaches the overlay and
    // leaves the record alone.
    if (overlay && IsFightingSceneTutorialProgress()) overlay->OnNotifyGameOver(win);
}
