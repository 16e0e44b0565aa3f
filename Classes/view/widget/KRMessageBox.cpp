#include "view/widget/KRMessageBox.h"

#include "engine/Log.h"

namespace {
struct State {
    bool open = false;
    std::vector<KRMessageBox::Shown> shown;
};
State& state() {
    static State s_state;
    return s_state;
}
}  // namespace

void KRMessageBox::showMsgBox(int kind, const std::string& text, const std::string& tag) {
    if (state().open) return;
    engine::Log::info("message box %d: %s", kind, text.c_str());
    state().open = true;
    state().shown.push_back({kind, text, tag});
}

void KRMessageBox::CloseMessageBox() { state().open = false; }

bool KRMessageBox::isOpen() { return state().open; }

const std::vector<KRMessageBox::Shown>& KRMessageBox::shown() { return state().shown; }

void KRMessageBox::clearShown() {
    state().shown.clear();
    state().open = false;
}
