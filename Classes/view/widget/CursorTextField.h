// A one-line text input on the engine's text field that keeps its own copy of the text, shows it
// in a separate multi-line overlay label (added to the field's parent) with a "|" cursor
// blinking every 0.2 s while the keyboard is attached, and opens or closes the keyboard on a tap.
// An owner that wants tap-to-type registers the field as a targeted touch delegate.
#pragma once

#include "engine/Label.h"
#include "engine/TextField.h"
#include "engine/TouchDelegate.h"

#include <optional>
#include <string>

class CursorTextField : public engine::TextField,
                        public engine::TextFieldDelegate,
                        public engine::TargetedTouchDelegate {
public:
    static constexpr float kBlinkSeconds = 0.2f;
    static constexpr int kTapSlop = 5;  // units a tap may move
    static constexpr engine::Size kOverlaySize{830, 200};

    static CursorTextField* textFieldWithPlaceHolder(const std::string& placeholder, engine::Size size,
                                                     engine::TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize);
    ~CursorTextField() override;

    // Appends to the copy, shows the text and creates the overlay; called once, before attaching.
    void setText(const std::string& text);
    void SetStringEmpty();
    // Stops the blink and takes a visible cursor off the overlay.
    void unscheduleUpdateLabel();
    void openIME();
    void closeIME();
    engine::Rect getRect() const;
    bool isInTextField(engine::Touch* touch) const;

    const std::string& getTextCopy() const { return m_copy ? *m_copy : m_empty; }
    engine::Label* getOverlay() const { return m_overlay.get(); }

    void onEnter() override;
    // Detaches, exits, sets the anchor to (0, 1) and unregisters the touch delegate.
    void onExit() override;

    bool onTextFieldAttachWithIME(engine::TextField*) override { return false; }
    bool onTextFieldDetachWithIME(engine::TextField*) override { return false; }
    bool onTextFieldInsertText(engine::TextField*, std::string_view text) override;
    bool onTextFieldDeleteBackward(engine::TextField*, std::string_view deleted, std::size_t bytes) override;

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

private:
    void UpdateTTF(float dt);
    void showCopy();

    engine::Vec2 m_beginPos;
    std::optional<std::string> m_copy;
    engine::RefPtr<engine::Label> m_overlay;
    std::string m_display;
    bool m_bCursor = true;
    static inline const std::string m_empty;
};
