// The sky net (10002): catches up to P5 enemies from the hero to P4 ahead (never the untargetable,
// bosses, buildings or the trapped), holds them still and kills them 0.8 s later.
#pragma once

#include "view/map/BaseSkill.h"

#include <vector>

class SKill_FeiTianShenWang : public BaseSkill {
public:
    static constexpr int kSkillId = 10002;
    static constexpr int kSound = 2000005;
    static constexpr float kNetSeconds = 0.8f;

    static SKill_FeiTianShenWang* create() { return engine::createAutoreleased<SKill_FeiTianShenWang>(); }
    bool init() override { return true; }

    void trigger(CBaseCharacter* caster) override;
    void destory() override;

private:
    void NetDone(BaseEffect* net);

    int m_iStartX = 0;
    int m_iReach = 0;
    int m_iMostTargets = 0;
    std::vector<engine::RefPtr<CBaseCharacter>> m_caught;
    std::vector<engine::RefPtr<BaseEffect>> m_nets;
};
