// The geisha (2019): walks in, stops near the right edge and dances; while she dances she buffs the
// enemies around her. The first hit makes her untargetable and she runs off the right edge; she
// takes no damage and leaves the enemy list and the field when her flight ends.
#pragma once

#include "view/map/Enemy.h"

class YiJi : public Enemy {
public:
    static constexpr float kStopX = 5020;
    static constexpr float kDanceSeconds = 2.8f;
    static constexpr float kFleeDistance = 1024;
    static constexpr int kDanceTag = 19001;
    static constexpr int kWalkTimerTag = 19002;
    static constexpr int kCooldownTag = 19003;
    static constexpr int kFlightTag = 19004;
    static constexpr int kMarkerTag = 19005;  // node tag of the marker over her head

    static YiJi* create();
    YiJi();

    void onEnter() override;
    void LoadSetting(int unitId, int level) override;
    void Update(float dt) override;
    void PlayActById(int act) override;
    // She takes no damage; the first hit sends her off.
    void beHurt(int amount) override;

    // Dances (again); the battlefield also calls it on every geisha when the battle ends.
    void dance();
    bool IsDancing() const { return m_bDancing; }
    bool IsFleeing() const { return m_bUntargetable; }

private:
    void DanceEnd();
    void UseSkill();
    void FlightEnd();

    bool m_bStarted = false;
    bool m_bDancing = false;
    int m_iSkillCooldown = 0;  // seconds
    int m_iWalkTime = 0;       // seconds
    int m_iDanceReach = 0;
    int m_iBuffReach = 0;
};
