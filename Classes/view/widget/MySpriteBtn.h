// The upgrade cards' silver button: a sprite that takes its own touches (priority -128) within its
// image enlarged by 20 units on every side, and on release asks the profile for the upgrade.
// Hidden buttons and buttons outside a clipping list's view take no touch.
// It registers when created and unregisters when it leaves the scene, never again after that.
#pragma once

#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

#include <string>

enum MySpriteBtnTag { MY_SPRITE_BTN_NONE = 0, MY_SPRITE_BTN_UPGRADE = 1 };

class MySpriteBtn : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kTouchMargin = 20;

    // A picture name without extension, loaded as RGBA4444; null when it is missing.
    static MySpriteBtn* create(const std::string& image);
    // Sets the touch-enabled flag and registers with the touch dispatcher.
    bool init() override;

    void SetCanTouch(bool canTouch) { m_bCanTouch = canTouch; }
    void SetItemID(int id) { m_iItemID = id; }
    void SetMySpriteTag(MySpriteBtnTag tag) { m_tag = tag; }
    // The image enlarged by the margin, in the anchor-relative space.
    engine::Rect rect() const;

    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    // Upgrades wherever the touch is lifted. A cancelled touch spends nothing.
    void ccTouchEnded(engine::Touch* touch) override;

private:
    bool m_bCanTouch = false;
    MySpriteBtnTag m_tag = MY_SPRITE_BTN_NONE;
    int m_iItemID = 0;
};
