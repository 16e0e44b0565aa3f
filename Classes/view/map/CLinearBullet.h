// A projectile that flies straight and level to 87 short of its aim.
#pragma once

#include "view/map/CBaseBullet.h"

class CLinearBullet : public CBaseBullet {
public:
    static constexpr float kShortOfAim = 87;

    static CLinearBullet* create();
    void onHit() override;
    void Shot(const engine::Vec2& start, const engine::Vec2& aim, CBaseCharacter* target);
};
