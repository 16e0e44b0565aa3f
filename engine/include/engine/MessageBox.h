// The platform message box: never blocks the frame. Every box is logged and recorded; a host
// may add a presenter that shows it (the desktop does so on a helper thread).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct MessageBoxRecord {
    std::string title;
    std::string text;
    uint64_t frame;  // the director's frame count when it was shown
};

void MessageBox(const std::string& text, const std::string& title);

class MessageBoxes {
public:
    using Presenter = std::function<void(const MessageBoxRecord&)>;
    // Called after the box is logged and recorded; must return at once.
    static void setPresenter(Presenter presenter);
    static const std::vector<MessageBoxRecord>& records();
    static void clearRecords();
};

}  // namespace engine
