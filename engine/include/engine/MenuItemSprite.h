// A menu item shown by up to three nodes: normal, selected and disabled. One node may serve as
// both normal and selected (it is added once); a missing selected or disabled image falls back
// to the normal one.
#pragma once

#include "engine/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_selected.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImages();

    RefPtr<Node> m_normal, m_selected, m_disabled;
};

}  // namespace engine
