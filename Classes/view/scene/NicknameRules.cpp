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

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace NicknameRules
