// The "Assert error" box of a save that could not be written: the engine's message box with
// "%s function:%s line:%d" of the source path, function and line; the game goes on.
#pragma once

#include "engine/MessageBox.h"
#include "tools/FormatString.h"

inline void ShowAssertBox(const char* source, const char* function, int line) {
    engine::MessageBox(tools::formatString("%s function:%s line:%d", source, function, line), "Assert error");
}
