/*
 * Takes touches directly from the dispatcher, without a menu. init registers the button and onExit
 * removes it; in between, ccTouchBegan decides whether a touch is taken, and ccTouchEnded requests
 * the upgrade for the item id set beforehand.
 */
#include "view/widget/MySpriteBtn.h"

#include "engine/Director.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "vo/ConfigData.h"

MySpriteBtn* MySpriteBtn::create(const std::string& image) {
    auto* button = new MySpriteBtn();
    bool built;
    {
        // The inner block limits the low-colour format to this one load.
        engine::ScopedPixelFormat lowTexture(engine::PixelFormat::RGBA4444);
        built = button->initWithFile(image, true);
    }
    if (!built) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool MySpriteBtn::init() {
    if (!engine::Sprite::init()) return false;
    m_bCanTouch = true;
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
    return true;
}

// Centred on zero, so it fits a sprite anchored at its middle: a 100 x 60 image gives x from -70
// to 70 and y from -50 to 50.
engine::Rect MySpriteBtn::rect() const {
    const engine::Size size = getContentSize();
    return {-size.width / 2 - kTouchMargin, -size.height / 2 - kTouchMargin, size.width + 2 * kTouchMargin,
            size.height + 2 * kTouchMargin};
}

void MySpriteBtn::onExit() {
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    engine::Sprite::onExit();
}

bool MySpriteBtn::ccTouchBegan(engine::Touch* touch) {
    // A button on a hidden card face, or scrolled out of its list's view, takes no touch.
    if (!m_bCanTouch || !isVisibleInHierarchy() || !clipRectContains(touch->getLocation())) return false;
    return rect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

void MySpriteBtn::ccTouchEnded(engine::Touch*) { ConfigData::GetInstance()->SilverUpgrade(m_iItemID); }
