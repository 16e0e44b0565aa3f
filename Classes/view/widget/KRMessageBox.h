// Stand-in until the modal message box is built: it logs and records each request so that
// callers and tests see what the player would be shown. At most one box is open at a time.
#pragma once

#include <string>
#include <vector>

class KRMessageBox {
public:
    struct Shown {
        int kind = 0;
        std::string text;
        std::string tag;
    };

    // Opens a box of kind 1-6 unless one is open.
    static void showMsgBox(int kind, const std::string& text, const std::string& tag);
    static void CloseMessageBox();
    static bool isOpen();

    // Every box opened so far, oldest first.
    static const std::vector<Shown>& shown();
    static void clearShown();
};
