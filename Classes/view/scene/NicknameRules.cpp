/*
 * Tests a name in a fixed order, length, then characters, then banned words, and returns the text
 * of the first test that fails.
 */
#include "view/scene/NicknameRules.h"

#include "engine/Utf8.h"
#include "tools/DirtyWordFilter.h"

namespace NicknameRules {

namespace {

bool wellFormed(std::string_view name) {
    bool visible = false;
    for (std::size_t pos = 0; pos < name.size();) {
        std::optional<char32_t> c = engine::utf8::next(name, pos);
        if (!c || engine::utf8::isControl(*c)) return false;
        // U+3000 is the full-width space, so a name of such spaces fails.
        if (*c != U' ' && *c != U'\u3000') visible = true;
    }
    return visible;
}

}  // namespace

std::string refusal(std::string_view name) {
    if (name.size() > kMaxBytes) return kTooLong;
    if (name.size() < kMinBytes) return kTooShort;
    if (!wellFormed(name) || DirtyWordFilter::filter(std::string(name))) return kIllegal;
    return {};
}

}  // namespace NicknameRules
