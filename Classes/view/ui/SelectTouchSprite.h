// A picture of the pre-battle panels that reacts to a tap: a touch that begins inside it and ends
// without having left it calls onTapped. It takes touches at priority 2 (swallowing) while it is
// on the stage; its touch area is its picture box, grown to the right and top by a margin.
#pragma once

#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

class SelectTouchSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 2;

    void onEnter() override;
    void onExit() override;

    // In parent space: (x − w/2, y − h/2, w + margin, h + margin), around the anchor point.
    engine::Rect rect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch*) override { m_bTouched = false; }

protected:
    void setTouchMargin(float margin) { m_fMargin = margin; }
    virtual void onTapped() = 0;

private:
    bool m_bTouched = false;
    float m_fMargin = 0;
};
