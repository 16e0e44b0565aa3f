// The air strike (10007): a plane flies in over the hero and on to the map's end, dropping a bomb
// on a random lane every 0.3 s; the explosions share one damage pool (P3) over blasts P4 wide, and
// the bombing stops once the pool is spent.
#pragma once

#include "view/map/BaseSkill.h"

#include <vector>

class SKill_KongZhongDaJi : public BaseSkill {
public:
    static constexpr int kSkillId = 10007;
    static constexpr int kSound = 2000007;
    static constexpr float kApproachSeconds = 1;
    static constexpr float kLevelSpeed = 569;  // units per second
    static constexpr float kFlightEndX = 5220;
    static constexpr float kBombInterval = 0.3f;
    static constexpr float kFallSeconds = 0.4f;
    static constexpr float kExplosionSeconds = 0.64f;
    static const char* const SHOW_FIGHT_RESULT;  // "ShowFightResultEvent"

    static SKill_KongZhongDaJi* create() { return engine::createAutoreleased<SKill_KongZhongDaJi>(); }
    bool init() override { return true; }
    ~SKill_KongZhongDaJi() override;

    void trigger(CBaseCharacter* caster) override;
    void destory() override;

    int GetDamagePool() const { return m_iDamagePool; }

private:
    void LevelFlight();
    void DropBomb();
    void Explode(BaseEffect* bomb);
    void Damage(float bx);
    void FlightEnd();

    std::vector<engine::RefPtr<BaseEffect>> m_bombs;
    std::vector<engine::RefPtr<BaseEffect>> m_explosions;
    engine::RefPtr<BaseEffect> m_pPlane;
    int m_iDamagePool = 0;
    int m_iBlastWidth = 0;
    bool m_bDropping = false;
};
