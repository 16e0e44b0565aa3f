// The keyboard: one attached field at a time receives what the player types.
//
// Typed text reaches the IME through the director's text input (frame step 2). In that stream
// "\b" is Backspace (delete backward), "\n", "\r" and "\r\n" are Return (one "\n"); the desktop
// host queues SDL_TEXTINPUT text, "\b" for Backspace and "\n" for Return, and the headless
// harness types the same. Text that is not valid UTF-8 is refused whole; other control
// characters are dropped. A touch that begins outside the attached field detaches it.
#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string_view>

namespace engine {

class ImeDelegate {
public:
    virtual ~ImeDelegate();
    // Either may refuse by returning false.
    virtual bool canAttachWithIme() { return true; }
    virtual bool canDetachWithIme() { return true; }
    virtual void didAttachWithIme() {}
    virtual void didDetachWithIme() {}
    // Valid UTF-8 without control characters, except a lone "\n" for Return.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    // Whether a touch at this world point belongs to the field (others detach it).
    virtual bool containsWorldPoint(const Vec2& world) const = 0;
};

class Ime {
public:
    static Ime& getInstance();

    // Detaches the current field first; false when either side refuses.
    bool attach(ImeDelegate* field);
    // False when the field is not attached or refuses.
    bool detach(ImeDelegate* field);
    ImeDelegate* attached() const { return m_attached; }

    // Feeds typed text to the attached field (see the file comment for the stream's rules).
    void dispatchText(std::string_view text);
    // A touch began here: outside the attached field it detaches the field.
    void touchBegan(const Vec2& world);

    // The host shows or hides its keyboard (the desktop starts and stops SDL text input).
    void setKeyboardHook(std::function<void(bool shown)> hook) { m_keyboardHook = std::move(hook); }

private:
    friend class ImeDelegate;
    Ime() = default;
    void setAttached(ImeDelegate* field);

    ImeDelegate* m_attached = nullptr;
    std::function<void(bool)> m_keyboardHook;
};

}  // namespace engine
