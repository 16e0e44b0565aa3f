// A one-line text entry on a nine-slice background: a tap inside opens the keyboard, Return (or
// a tap elsewhere) closes it. The maximum length counts code points, so "中文" is 2 whatever
// its 6 UTF-8 bytes; typed text past the limit is cut at a character boundary.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/TextField.h"

#include <string>
#include <string_view>

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    // Return was pressed (after editingDidEnd).
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public Node, public TargetedTouchDelegate, private TextFieldDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr const char* kDefaultFont = "Arial";

    // Anchor (0.5, 0.5); the background is stretched to `size`.
    static EditBox* create(const Size& size, Scale9Sprite* background);
    bool init(const Size& size, Scale9Sprite* background);

    // Calls no delegate. Longer text is cut to the maximum length.
    void setText(std::string_view text);
    const std::string& getText() const { return m_field->getText(); }
    void setPlaceHolder(std::string_view text);
    const std::string& getPlaceHolder() const { return m_field->getPlaceholder(); }
    void setFont(std::string_view name, float size);
    void setFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color3B& color);
    // Code points; 0 (the default) means no limit.
    void setMaxLength(std::size_t length);
    std::size_t getMaxLength() const { return m_maxLength; }
    // Held weakly.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate.reset(delegate); }
    EditBoxDelegate* getDelegate() const { return m_delegate.get(); }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool isEditing() const { return m_field->isAttachedWithIME(); }
    // Opens or closes the keyboard as a tap and Return would.
    void openKeyboard();
    void closeKeyboard();

    bool ccTouchBegan(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void onEnter() override;
    void onExit() override;

private:
    bool hit(const Vec2& world) const;
    void refreshColour();
    bool onTextFieldAttachWithIME(TextField*) override;
    bool onTextFieldDetachWithIME(TextField*) override;
    bool onTextFieldInsertText(TextField*, std::string_view text) override;
    bool onTextFieldDeleteBackward(TextField*, std::string_view deleted, std::size_t bytes) override;

    RefPtr<Scale9Sprite> m_background;
    RefPtr<TextField> m_field;
    WeakDelegate<EditBoxDelegate> m_delegate;
    std::size_t m_maxLength = 0;
    Color3B m_fontColor{255, 255, 255};
    Color3B m_placeholderColor{160, 160, 160};
    bool m_enabled = true;
    bool m_returnPressed = false;
};

}  // namespace engine
