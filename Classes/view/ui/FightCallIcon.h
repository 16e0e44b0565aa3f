// What the HUD's two kinds of call button share: the ready flag, the cooldown sweep and the
// short effect played when the button becomes usable.
#pragma once

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <string>

class BaseEffect;

class FightCallIcon : public engine::Sprite {
public:
    static constexpr int kReadyEffectTag = 1;

    bool isReady() const { return m_bReady; }
    engine::ProgressTimer* getCooldown() const { return m_pCooldown.get(); }
    BaseEffect* getReadyEffect() const { return m_pReadyEffect.get(); }

    // The running ready effect goes (its picture released) and the field is cleared.
    void destoryeffect();

    bool m_bReady = false;

protected:
    // A bar over `picture` that the cooldown sweeps upward.
    static engine::ProgressTimer* makeCooldown(engine::Sprite* picture);
    // Runs the sweep from the timer's percentage (from 0 when it stands at 100) to `percent`
    // over `seconds`, then `done`.
    void sweep(float seconds, float percent, std::function<void()> done);
    // Plays `anim` once at `position` in `parent`, removed `lifetime` seconds later.
    void playReadyEffect(const std::string& anim, engine::Node* parent, const engine::Vec2& position, float scale,
                         float lifetime);

    engine::WeakRef<engine::ProgressTimer> m_pCooldown;
    engine::WeakRef<BaseEffect> m_pReadyEffect;
};
