// The player's fixed fortifications, by kind: the wall (no step of its own), the sentry (the
// soldier step without walking), the far-shot (the first enemy 300 ahead or more), the trap
// (flings near enemies a limited number of times) and the support post (supports a random own
// unit that has no attack buff).
#pragma once

#include "view/map/CSoldier.h"

class MapItemDefense : public CSoldier {
public:
    static constexpr int kFarShotMinimum = 300;  // nearer enemies are never attacked
    static constexpr int kSpentTag = 9888;
    static constexpr int kFadeTag = 9889;
    static constexpr float kSpentWait = 3;  // seconds after the last use until the trap fades
    static constexpr float kFadeSeconds = 1;

    static MapItemDefense* create();

    // The kind must be set first: the loading depends on it.
    void LoadSetting(int unitId, int level) override;
    void Update(float dt) override;

    int GetTrapUses() const { return m_iTrapUses; }

private:
    void TrapStep();
    void FarShotStep();
    void SupportStep();
    // Idle, cooled down and the battle not decided; clears the target while idle.
    bool ReadyToStrike();

    int m_iTrapUses = 1;
};
