/*
 * Stacks two sprites and shows one at a time; which one is visible is the whole checked state,
 * with no separate flag. The box registers for touches while it is on stage, claims those that
 * begin on the background's bounds, and on release flips the images before calling the target.
 */
#include "view/widget/CustomCheckBox.h"

#include "engine/Director.h"

CustomCheckBox* CustomCheckBox::create(const std::string& backgroundImage, const std::string& selectedImage,
                                       engine::Ref* target, Callback callback) {
    return engine::createAutoreleased<CustomCheckBox>(backgroundImage, selectedImage, target, std::move(callback));
}

bool CustomCheckBox::init(const std::string& backgroundImage, const std::string& selectedImage, engine::Ref* target,
                          Callback callback) {
    m_background = engine::Sprite::create(backgroundImage, true);
    m_selected = engine::Sprite::create(selectedImage, true);
    // Must pass before anything else runs: the other methods use both sprites without checking
    // them.
    if (!m_background || !m_selected) return false;
    m_target = target;
    m_callback = std::move(callback);
    addChild(m_selected.get());
    addChild(m_background.get());
    setUnSelected();
    return true;
}

void CustomCheckBox::setSelected() {
    m_selected->setVisible(true);
    m_background->setVisible(false);
}

void CustomCheckBox::setUnSelected() {
    m_selected->setVisible(false);
    m_background->setVisible(true);
}

// Scales the images, not the node, so the box's own position and coordinate space stay unscaled.
void CustomCheckBox::setScale(float scale) {
    m_background->setScale(scale);
    m_selected->setScale(scale);
}

void CustomCheckBox::SetAnchorPoint(const engine::Vec2&) {
    m_background->setAnchorPoint({0, 0});
    m_selected->setAnchorPoint({0, 0});
}

void CustomCheckBox::callBack() {
    // The target is held weakly, so its death silently ends the callbacks. An empty function is
    // skipped because calling it would throw.
    if (m_target && m_callback) m_callback(this);
}

void CustomCheckBox::onEnter() {
    engine::Node::onEnter();
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void CustomCheckBox::onExit() {
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    engine::Node::onExit();
}

bool CustomCheckBox::ccTouchBegan(engine::Touch* touch) {
    // The images' bounding boxes are expressed in this node's space, so the touch is converted to
    // it; the scale set on the background counts in the test.
    const engine::Vec2 local = convertTouchToNodeSpaceAR(touch);
    if (!m_background->boundingBox().containsPoint(local)) return false;
    m_touched = true;
    return true;
}

void CustomCheckBox::ccTouchEnded(engine::Touch*) {
    // Flipping comes first, so the callback already sees the new state through isSelected.
    if (isSelected()) setUnSelected();
    else setSelected();
    if (m_touched) callBack();
}
