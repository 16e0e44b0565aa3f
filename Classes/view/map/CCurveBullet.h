// A projectile that flies an arc, tilting from up to down, and shakes the screen where it lands.
#pragma once

#include "view/map/CBaseBullet.h"

class CCurveBullet : public CBaseBullet {
public:
    static CCurveBullet* create();
    void onHit() override;
    void Shot(const engine::Vec2& start, const engine::Vec2& aim, CBaseCharacter* target);
};
