/*
 * Holds a normal and a pressed sprite as children and swaps their visibility on request. Scale and
 * anchor are forwarded to the images, and hitPoint combines the node's position with the normal
 * image's anchor and size.
 */
#include "view/widget/JButton.h"

#include "view/widget/AnchoredHitTest.h"

JButton* JButton::create(const std::string& normalImage, const std::string& pressedImage) {
    return engine::createAutoreleased<JButton>(normalImage, pressedImage);
}

bool JButton::init(const std::string& normalImage, const std::string& pressedImage) {
    m_normal = engine::Sprite::create(normalImage, true);
    m_pressed = engine::Sprite::create(pressedImage, true);
    // The methods that switch, scale or test the button rely on both sprites existing after init.
    if (!m_normal || !m_pressed) return false;
    addChild(m_pressed.get());
    addChild(m_normal.get());
    setContentSize(m_normal->getContentSize());
    up();
    return true;
}

// The anchor is read from the image because setAnchorPoint stores it there; using the node's own
// would shift the hit area.
bool JButton::hitPoint(const engine::Vec2& p) const {
    return widget::anchoredRectContains(getPosition(), m_normal->getAnchorPoint(), m_normal->getContentSize(), p);
}

void JButton::down() {
    m_normal->setVisible(false);
    m_pressed->setVisible(true);
}

void JButton::up() {
    m_normal->setVisible(true);
    m_pressed->setVisible(false);
}

// True just in the state up() leaves, with both flags checked.
bool JButton::isNormal() const { return m_normal->isVisible() && !m_pressed->isVisible(); }

void JButton::setScale(float scale) {
    m_normal->setScale(scale);
    m_pressed->setScale(scale);
}

void JButton::setAnchorPoint(const engine::Vec2& anchor) {
    // Before init the images do not exist yet; the node's own anchor stays as it is.
    if (!m_normal) return;
    m_normal->setAnchorPoint(anchor);
    m_pressed->setAnchorPoint(anchor);
}
