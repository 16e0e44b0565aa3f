// The hero: the unit the player steers. Never walks by itself, takes up the nearest enemy ahead
// within 400 with a close or a distant attack by distance, has its own skill act that ends in the
// burst shot, and reports every change of its blood to the HUD ("selfBeHurt").
#pragma once

#include "view/map/CBaseCharacter.h"

class CMainPlayer : public CBaseCharacter {
public:
    static constexpr int kAutoTargetReach = 400;
    static constexpr float kSkillRelease = 0.4f;  // seconds from the skill act to the burst

    static CMainPlayer* create();
    CMainPlayer();

    void onAnimationFinished() override;
    void LoadSetting(int unitId, int level) override;
    void runToCallback() override {}
    void PlayActById(int act) override;
    void checkTarget() override;
    void beHurt(int amount) override;
    virtual void OnIdle() {}
    virtual void onSkillShowCallback();

    // A touch began: drops the target and returns to idle, unless the skill is showing.
    void giveUpTarget();
    void useSkill() { PlayActById(ACT_SKILL); }
    // Revive: full blood, reported to the HUD.
    void fullBlood();

private:
    int m_iAutoTargetReach = 0;
    int m_iLastBlood = 0;
};
