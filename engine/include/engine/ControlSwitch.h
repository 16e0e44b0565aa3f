// An on/off switch: a thumb that slides between the "on" picture (shown to its left) and the
// "off" picture (to its right), inside the mask's rectangle, which also sets the switch's size
// (the mask picture itself is not drawn; rounded looks come from the pictures). A tap toggles; a
// drag moves the thumb and, on release, snaps to the nearer side. Only the player's changes call
// the value-changed handler; setOn does not.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

#include <functional>

namespace engine {

class ControlSwitch : public Node, public TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kSlideDuration = 0.2f;  // seconds, animated changes

    // Labels may be null. Anchor (0.5, 0.5); starts on.
    static ControlSwitch* create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel = nullptr,
                                 Label* offLabel = nullptr);
    bool init(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel, Label* offLabel);

    // Animated slides run on the scheduler; while the director is paused the thumb jumps.
    void setOn(bool on, bool animated = false);
    bool isOn() const { return m_on; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setValueChangedHandler(std::function<void(ControlSwitch*)> handler) { m_onChanged = std::move(handler); }

    // The thumb's centre, 0 = off side, 1 = on side.
    float getThumbPosition() const { return m_thumb01; }

    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Rect worldRect() const;
    void layout(float thumb01);
    void slideTo(float thumb01, bool animated);
    void change(bool on);
    void press(bool pressed);

    RefPtr<Sprite> m_onSprite, m_offSprite, m_thumb;
    RefPtr<Label> m_onLabel, m_offLabel;
    std::function<void(ControlSwitch*)> m_onChanged;
    bool m_on = true;
    bool m_enabled = true;
    bool m_moved = false;
    float m_thumb01 = 1;
    float m_touchStartX = 0;  // in this node's space
    float m_thumbAtTouch = 1;
    float m_slideFrom = 1, m_slideTo = 1, m_slideElapsed = 0;
};

}  // namespace engine
