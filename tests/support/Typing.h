// Typing at the keyboard in headless tests: text goes through the director's text input at
// frame step 2, exactly as the desktop host's typed text does.
#pragma once

#include "support/HeadlessApp.h"

#include <string_view>

namespace testsupport {

// Queues the text and runs the frame that delivers it.
void typeText(HeadlessApp& app, std::string_view text);
void pressBackspace(HeadlessApp& app);
void pressReturn(HeadlessApp& app);

}  // namespace testsupport
