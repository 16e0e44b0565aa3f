// The lessons of the first battle: tap on (1), walk the hero (2), tap on (3), fight the first
// wave (4), fire a skill at the frozen second wave (5), call a soldier at the frozen third (6),
// tap after the fourth (7), then win (8). It pauses the battle model and freezes units while it
// explains, and brings the hero down when a lesson's action is missing. A lesson whose lit button
// cannot act lets go of the wave as if it had acted, so the battle never stands still for good.
#pragma once

#include "view/Teaching/CBaseTeachingLayer.h"

class CBaseCharacter;

class TeachingFightScene : public CBaseTeachingLayer {
public:
    static TeachingFightScene* create();

    bool TriggerTutorial(engine::Node* node) override;
    bool RunStep(int step) override;
    void ResetUIAsDefault() override;

    void onContinueBtn();
    void onOtherContinueBtn() {}
    void onFrameBtn() {}
    void OnPlayerPracticeTouch();
    void OnPlayerPracticeFighting(int waves);
    void OnNotifyPlayerPracticeSkill();
    void OnNotifyPlayerPracticeSoldier();
    void OnNotifyPlayerPracticeDropItem() { m_bDropNoted = true; }
    void OnNotifyGameOver(bool win);

    int GetPhase() const { return m_iPhase; }
    float GetWalkedDistance() const { return m_fWalkedDistance; }
    bool IsWalkDone() const { return m_bWalkDone; }

private:
    void EndStep();
    void ShowStep7();
    void ShowStrips(bool band);
    void HideContinue();
    // The bottom strip at 0.88 of its width (saved first), leaving one end of the HUD's button
    // row free for the lesson's button.
    void ShrinkBottomStrip();
    // Freezes (or releases) the hero and every enemy.
    static void FreezeUnits(bool freeze);
    static CBaseCharacter* Hero();
    static bool EnemiesCleared();
    // The hero is brought down; without a hero the "Assert error" box says so.
    void KillHero(int line);
    // The lesson action: release the units, put away the buttons, fade the spotlight and message.
    void FinishLesson(int message);
    // Whether the HUD button that the lesson of `step` (5 or 6) lights can act, now or once its
    // cooldown has run; false without a HUD on the screen.
    bool LitButtonCanAct(int step) const;

    int m_iPhase = 0;
    bool m_bWalkDone = false;
    float m_fLastHeroX = 0;
    float m_fWalkedDistance = 0;
    int m_iWalkTicks = 0;
    bool m_bSkillDone = false;
    bool m_bSoldierDone = false;
    bool m_bDropNoted = false;
    float m_fSavedStripScale = 0;
    engine::WeakRef<engine::Node> m_pStepSpotlight;
    engine::WeakRef<engine::Sprite> m_pLeftArrow;
    engine::WeakRef<engine::Sprite> m_pRightArrow;
    engine::WeakRef<engine::Sprite> m_pWarning;
    engine::WeakRef<engine::Sprite> m_pMsgBox2;
};
