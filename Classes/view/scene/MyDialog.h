// The title scene's sliding panel made from one picture (the nickname panel and the settings
// panel). The nickname panel knows the scene's edit box, weakly: the scene owns and removes it.
#pragma once

#include "engine/EditBox.h"
#include "engine/Sprite.h"

#include <string>

class MyDialog : public engine::Sprite, public engine::EditBoxDelegate {
public:
    // Null when the picture (name without extension) is missing.
    static MyDialog* create(const std::string& picture);
    using engine::Sprite::init;
    bool init(const std::string& picture);

    engine::EditBox* editBox() const { return m_pEditBox.get(); }
    void setEditBox(engine::EditBox* box) { m_pEditBox = box; }
    void editBoxReturn(engine::EditBox*) override {}

private:
    engine::WeakRef<engine::EditBox> m_pEditBox;
};
