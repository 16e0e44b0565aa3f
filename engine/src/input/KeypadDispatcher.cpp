/*
 * Passes the back key to registered delegates in the order they were added, unless text input is
 * attached. Each delegate is retained through its Ref side until it is removed.
 */
#include "engine/KeypadDispatcher.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    for (const auto& e : m_entries) {
        if (e->delegate == delegate && !e->removed) return;
    }
    Ref* ref = dynamic_cast<Ref*>(delegate);
    if (!ref) {
        Log::error("KeypadDispatcher: a keypad delegate must be a Ref; refused");
        return;
    }
    m_entries.push_back(std::make_shared<Entry>(Entry{RefPtr<Ref>(ref), delegate}));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (auto& e : m_entries) {
        // The flag reaches a dispatch in progress, whose snapshot shares these entries; erasing
        // alone would leave the delegate to be called.
        if (e->delegate == delegate) e->removed = true;
    }
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

void KeypadDispatcher::dispatchKeyBack() {
    if (m_textInputAttached) return;
    // A snapshot: delegates removed meanwhile are skipped, added ones wait for the next key.
    const auto entries = m_entries;
    for (const auto& e : entries) {
        if (e->removed) continue;
        RefPtr<Ref> keep = e->keep;
        e->delegate->keyBackClicked();
    }
}

}  // namespace engine
