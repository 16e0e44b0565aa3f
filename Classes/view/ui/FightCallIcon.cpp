/*
 * Gives a call button its vertical progress bar, the timed sweep over it and a one-shot effect
 * with a limited life. A subclass keeps the timer in m_pCooldown and starts it through sweep,
 * whose callback is where it marks itself ready. One effect runs at a time, ended by a scheduled
 * call or by the next effect.
 */
#include "view/ui/FightCallIcon.h"

#include "engine/Actions.h"
#include "view/map/BaseEffect.h"

namespace {
const char* const kEffectKey = "destoryeffect";
}  // namespace

engine::ProgressTimer* FightCallIcon::makeCooldown(engine::Sprite* picture) {
    engine::ProgressTimer* timer = engine::ProgressTimer::create(picture);
    if (!timer) return nullptr;
    timer->setType(engine::ProgressTimer::Type::Bar);
    timer->setMidpoint({0, 1});
    timer->setBarChangeRate({0, 1});
    return timer;
}

void FightCallIcon::sweep(float seconds, float percent, std::function<void()> done) {
    engine::ProgressTimer* timer = m_pCooldown.get();
    if (!timer) {
        // With no timer the callback runs at once, so the button still becomes ready.
        done();
        return;
    }
    timer->stopAllActions();
    // ProgressTo itself restarts from 0 a timer that stands at 100.
    timer->runAction(engine::Sequence::create(engine::ProgressTo::create(seconds, percent),
                                              engine::CallFunc::create(std::move(done), this)));
}

void FightCallIcon::playReadyEffect(const std::string& anim, engine::Node* parent, const engine::Vec2& position,
                                    float scale, float lifetime) {
    // Clears the old effect and its pending removal first; a leftover removal could cut the new
    // effect short.
    destoryeffect();
    BaseEffect* effect = BaseEffect::create();
    if (!effect || !parent) return;
    effect->setPosition(position);
    effect->setScale(scale);
    parent->addChild(effect, 0, kReadyEffectTag);
    effect->PlayAnim(anim, 0, false);
    m_pReadyEffect = effect;
    scheduleOnce(kEffectKey, [this](float) { destoryeffect(); }, lifetime);
}

void FightCallIcon::destoryeffect() {
    unschedule(kEffectKey);
    if (BaseEffect* effect = m_pReadyEffect.get()) effect->ReleaseAll();
    m_pReadyEffect = nullptr;
}
