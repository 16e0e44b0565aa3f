// The call for support (10003): a flash behind the hero and two soldiers of unit P6 at the row's
// level, asked of the battlefield on the 280 and 200 lanes.
#pragma once

#include "view/map/BaseSkill.h"

class Skill_QingQiuZhiYuan : public BaseSkill {
public:
    static constexpr int kSkillId = 10003;
    static constexpr int kSound = 2000006;
    static constexpr float kSeconds = 0.8f;
    static constexpr float kBehind = 200;
    static constexpr float kLeftmost = 50;

    static Skill_QingQiuZhiYuan* create() { return engine::createAutoreleased<Skill_QingQiuZhiYuan>(); }
    bool init() override { return true; }

    void trigger(CBaseCharacter* caster) override;
    void destory() override;

private:
    engine::RefPtr<BaseEffect> m_pFlash;
    float m_fCallX = 0;
    float m_fCallY = 0;
};
