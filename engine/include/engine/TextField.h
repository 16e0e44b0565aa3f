// A label that takes typed text while attached to the IME; it shows the placeholder while empty.
//
// Insert: the delegate is offered the text before the first "\n"; unless it consumes it, the
// text is appended. That "\n" is then offered alone and, unless consumed, detaches the field
// (Return closes the keyboard). Delete backward offers the last UTF-8 character and its byte
// length; unless consumed, that many bytes go. Text that is not valid UTF-8 is refused, control
// characters are dropped. The field sets no length limit: its owner counts (see EditBox).
#pragma once

#include "engine/Ime.h"
#include "engine/Label.h"
#include "engine/WeakDelegate.h"

#include <string>
#include <string_view>

namespace engine {

class TextField;

// Each returns true to refuse (attach, detach) or to consume (insert, delete) what is offered.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return false; }
    virtual bool onTextFieldInsertText(TextField*, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, std::string_view /*deleted*/, std::size_t /*bytes*/) { return false; }
};

class TextField : public Label, public ImeDelegate {
public:
    static TextField* create(std::string_view placeholder, std::string_view fontName, float fontSize);
    static TextField* create(std::string_view placeholder, std::string_view fontName, float fontSize,
                             Size dimensions, TextHAlignment alignment);
    bool init(std::string_view placeholder, FontDefinition definition);
    using Label::init;

    // Held weakly.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate.reset(delegate); }
    TextFieldDelegate* getDelegate() const { return m_delegate.get(); }

    // True when attached afterwards.
    bool attachWithIME();
    bool detachWithIME();
    bool isAttachedWithIME() const { return Ime::getInstance().attached() == this; }

    // Calls no delegate.
    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }
    // Code points in the text.
    std::size_t getCharCount() const;
    void setPlaceholder(std::string_view placeholder);
    const std::string& getPlaceholder() const { return m_placeholder; }

    // ImeDelegate.
    bool canAttachWithIme() override;
    bool canDetachWithIme() override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    // The label's box, or the touch area's, in world space.
    bool containsWorldPoint(const Vec2& world) const override;
    // A node whose box also counts as the field for touches (an edit box's frame); held weakly.
    void setTouchArea(Node* area) { m_touchArea.reset(area); }

    void onExit() override;

private:
    void appendText(std::string_view text);
    void refreshDisplay();

    WeakDelegate<TextFieldDelegate> m_delegate;
    std::string m_text;
    std::string m_placeholder;
    WeakRef<Node> m_touchArea;
};

}  // namespace engine
