/*
 * Logs each message box, records it with the current frame count and passes it to a presenter if
 * one is set. Without a presenter the call has no visible effect beyond the log.
 */
#include "engine/MessageBox.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

namespace {
std::vector<MessageBoxRecord>& records() {
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static auto* all = new std::vector<MessageBoxRecord>();
    return *all;
}

MessageBoxes::Presenter& presenter() {
    static auto* current = new MessageBoxes::Presenter();
    return *current;
}
}  // namespace

void MessageBox(const std::string& text, const std::string& title) {
    Log::warn("MessageBox [%s] %s", title.c_str(), text.c_str());
    records().push_back({title, text, Director::getInstance()->getTotalFrames()});
    if (presenter()) presenter()(records().back());
}

void MessageBoxes::setPresenter(Presenter p) { presenter() = std::move(p); }

const std::vector<MessageBoxRecord>& MessageBoxes::records() { return engine::records(); }

void MessageBoxes::clearRecords() { engine::records().clear(); }

}  // namespace engine
