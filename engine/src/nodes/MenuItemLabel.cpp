/*
 * Wraps a label node as a menu item that grows while selected and changes colour while disabled,
 * restoring the saved scale and colour afterwards.
 */
#include "engine/MenuItemLabel.h"

#include "nodes/CreateWith.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    return createWith<MenuItemLabel>([&](MenuItemLabel& item) { return item.initWithLabel(label, std::move(callback)); });
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!label || label->getParent() || !initWithCallback(std::move(callback))) return false;
    m_label = label;
    label->setAnchorPoint({0, 0});
    label->setPosition(Vec2());
    setContentSize(label->getContentSize());
    addChild(label);
    return true;
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    // Saved only on the first call; a repeated call would otherwise store the enlarged scale and
    // grow the item again.
    if (!isSelected()) m_originalScale = getScale();
    MenuItem::selected();
    setScale(m_originalScale * kSelectedScale);
}

void MenuItemLabel::unselected() {
    if (isSelected()) setScale(m_originalScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled != isEnabled()) {
        // Only a real change reaches this, so disabling twice cannot overwrite the saved colour
        // with the disabled one.
        if (!enabled) m_enabledColor = m_label->getColor();
        m_label->setColor(enabled ? m_enabledColor : m_disabledColor);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
