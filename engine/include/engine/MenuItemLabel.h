// A menu item shown by a label (or any node); it grows a little while selected and greys out
// when disabled.
#pragma once

#include "engine/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    static constexpr float kSelectedScale = 1.2f;

    static MenuItemLabel* create(Node* label, Callback callback = nullptr);
    bool initWithLabel(Node* label, Callback callback);

    Node* getLabel() const { return m_label.get(); }
    void setDisabledColor(Color3B color) { m_disabledColor = color; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    RefPtr<Node> m_label;
    float m_originalScale = 1;
    Color3B m_enabledColor;
    Color3B m_disabledColor{126, 126, 126};
};

}  // namespace engine
