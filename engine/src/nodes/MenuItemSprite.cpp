/*
 * Shows one of up to three image nodes according to the item's enabled and selected state. The
 * images are all children of the item, and updateImages toggles their visibility after each change
 * of state or image.
 */
#include "engine/MenuItemSprite.h"

#include "nodes/CreateWith.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createWith<MenuItemSprite>(
        [&](MenuItemSprite& item) { return item.initWithImages(normal, selected, disabled, std::move(callback)); });
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
    // The normal image is required, because the other two states fall back to it.
    if (!normal || !initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot.get() == image) return;
    // This reference keeps the old node usable after its slot is overwritten. If normal and
    // selected share node A and selected becomes B, A stays a child because m_normal still needs
    // it.
    RefPtr<Node> old = slot;
    slot = image;
    // Another slot may still show the old node, and the new one may be added already.
    bool oldStillUsed = old && (old == m_normal || old == m_selected || old == m_disabled);
    if (old && !oldStillUsed && old->getParent() == this) removeChild(old.get(), true);
    if (image && image->getParent() != this) {
        image->setAnchorPoint({0, 0});
        image->setPosition(Vec2());
        addChild(image);
    }
    // The size follows the normal image alone, so selecting the item does not alter its touch
    // area.
    if (m_normal) setContentSize(m_normal->getContentSize());
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) { replaceImage(m_normal, image); }
void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(m_selected, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(m_disabled, image); }

void MenuItemSprite::updateImages() {
    Node* shown = m_normal.get();
    // A disabled item without a disabled image shows the normal one, even if it is also selected.
    if (!isEnabled() && m_disabled) shown = m_disabled.get();
    else if (isEnabled() && isSelected() && m_selected) shown = m_selected.get();
    // Comparing pointers gives the same answer for a node held in two slots, so the later pass
    // cannot hide it again.
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

}  // namespace engine
