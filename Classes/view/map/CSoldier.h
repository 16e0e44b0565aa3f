// A unit that walks its lane, picks its own targets and fights without the player's hand: the
// player's called soldiers, and (as Enemy) the enemies. Adds the per-frame decision step, the
// target and heal-target choice, the hurt reaction and the health bar.
#pragma once

#include "view/map/CBaseCharacter.h"

class CSoldier : public CBaseCharacter {
public:
    // Healers and buffers stop walking when an opponent is this near ahead.
    static constexpr int kHoldBackDistance = 100;

    static CSoldier* create();
    CSoldier();

    // The health bar over the unit, while the profile's switch is on and the unit is wounded.
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
    void onAnimationFinished() override;
    void Update(float dt) override;
    void runToCallback() override;
    void beHurt(int amount) override;
    void destory() override;
    virtual void OnIdle() {}
    // Called just before an attack starts; stops every running action of the unit.
    virtual void stopActoinExceptBlink() { stopAllActions(); }

    // The unit to attack (or heal, or buff) now, or null.
    CBaseCharacter* GetCanAttackTarget();
    // The unit a healer should heal now, or null.
    CBaseCharacter* GetCanAddHpTarget();
    // While attacking, gives up a target that has died.
    void LostAttackingTargetCheck();
    void lostTarget() { SetAttackTarget(nullptr); }

protected:
    // Keeps an own soldier on its lane, on ramps at both ends of the field.
    void KeepLane();
    // True when a healer or buffer has an opponent too near ahead (and stops its walk).
    bool HoldBack();
    // Walks towards the far end: enemies to the player's base, soldiers to the map end less their range.
    void March();
};
