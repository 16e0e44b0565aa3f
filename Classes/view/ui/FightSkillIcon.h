// A skill's call button picture: the skill's icon in its cell under a dark veil, which the
// cooldown sweep uncovers to 85 %; the cooldown's end shows it whole with a short effect.
// Every skill starts the battle cooling down.
#pragma once

#include "view/ui/FightCallIcon.h"
#include "vo/SkillIconVO.h"

class FightSkillIcon : public FightCallIcon {
public:
    static constexpr float kCooldownPercent = 85;  // where a running cooldown stops
    static constexpr float kEffectLifetime = 1.12f;

    static FightSkillIcon* create();
    // Takes over the entry's reference and builds the picture; starts the first cooldown.
    void setData(SkillIconVO* entry);
    // The HUD accepted a press: cooling down again.
    void use();
    void cdOnComplete();

    SkillIconVO* getIconVO() const { return m_pIconVO.get(); }

private:
    engine::RefPtr<SkillIconVO> m_pIconVO;
    engine::WeakRef<engine::Sprite> m_pVeil;
};
