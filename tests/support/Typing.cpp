// Typing through the director's text input, one frame per key or text.
#include "support/Typing.h"

namespace testsupport {

void typeText(HeadlessApp& app, std::string_view text) {
    app.director().getOpenGLView().queueText(std::string(text));
    app.step();
}

void pressBackspace(HeadlessApp& app) { typeText(app, "\b"); }

void pressReturn(HeadlessApp& app) { typeText(app, "\n"); }

}  // namespace testsupport
