/*
 * Turns a sprite into a tap target for as long as it is on stage. A touch that begins on the
 * visible sprite sets m_bTouched, leaving the area clears it, and lifting the finger calls
 * onTapped() only if it is still set.
 */
#include "view/ui/SelectTouchSprite.h"

#include "engine/Director.h"

void SelectTouchSprite::onEnter() {
    engine::Sprite::onEnter();
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void SelectTouchSprite::onExit() {
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    // Forgets a touch cut short by leaving the stage, so it cannot fire after a return.
    m_bTouched = false;
    engine::Sprite::onExit();
}

engine::Rect SelectTouchSprite::rect() const {
    const engine::Size size = getContentSize();
    // Starts half a size below and left of the origin; the margin lengthens the sides. A 100 by 60
    // sprite with margin 10 covers x -50 to 60 and y -30 to 40.
    return {-size.width / 2, -size.height / 2, size.width + m_fMargin, size.height + m_fMargin};
}

bool SelectTouchSprite::containsTouchLocation(const engine::Touch* touch) const {
    return rect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool SelectTouchSprite::ccTouchBegan(engine::Touch* touch) {
    if (!isVisibleInHierarchy() || !containsTouchLocation(touch)) return false;
    m_bTouched = true;
    return true;
}

void SelectTouchSprite::ccTouchMoved(engine::Touch* touch) {
    // Leaving is final: sliding back does not set the flag again.
    if (!containsTouchLocation(touch)) m_bTouched = false;
}

void SelectTouchSprite::ccTouchEnded(engine::Touch*) {
    if (!m_bTouched) return;
    // Cleared before the handler runs, so nothing is written to the sprite afterwards if
    // onTapped() removes it.
    m_bTouched = false;
    onTapped();
}
