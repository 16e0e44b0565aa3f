// The back key (Escape on desktop) for keypad-enabled layers, in registration order.
#pragma once

#include "engine/Ref.h"

#include <vector>

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    // The delegate must also be a Ref; it is retained while registered. Re-adding is ignored.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    // Ignored while a text field has the keyboard.
    void dispatchKeyBack();
    void setTextInputAttached(bool attached) { m_textInputAttached = attached; }

private:
    struct Entry {
        RefPtr<Ref> keep;
        KeypadDelegate* delegate;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    bool m_textInputAttached = false;
};

}  // namespace engine
