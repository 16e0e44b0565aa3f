/*
 * Builds the strings used in requests and display: padded numbers, salted MD5 tokens and
 * percent-encoded form values. The two token makers differ only in the key they append.
 */
#include "net/StringTool.h"

#include "net/CMyUtils.h"
#include "net/MsgReqRes.h"

#include <cstring>
#include <new>

char* StringTool::lineFeed(const char* text) {
    const std::size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (!copy) return nullptr;
    std::memcpy(copy, text, length + 1);
    // Written as `i + 1 < length` because `length - 1` would wrap for an empty text. The extra ++i
    // steps over the pair just replaced.
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (copy[i] == '\\' && copy[i + 1] == 'n') {
            copy[i] = '\r';
            copy[i + 1] = '\n';
            ++i;
        }
    }
    return copy;
}

engine::String* StringTool::MakeDoubleNumberStr(int n) {
    engine::String* text = n < 10 ? engine::String::createWithFormat("0%d", n) : engine::String::createWithFormat("%d", n);
    text->retain();
    return text;
}

std::string StringTool::MakeMD5TokenStr(std::string_view text) {
    return CMyUtils::md5hashfile(std::string(text) + MsgReqRes::GetInstance()->GetKey());
}

std::string StringTool::MakeMD5TokenStr_Server(std::string_view text) {
    return CMyUtils::md5hashfile(std::string(text) + MsgReqRes::GetInstance()->GetServerKey());
}

std::string StringTool::UrlEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Taken as unsigned so that a byte above 127 still gives digit indexes from 0 to 15; "&" is
    // 0x26 and becomes "%26".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0f];
        }
    }
    return out;
}

bool StringTool::TokenEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // Collects the differing bits of every position instead of stopping at the first mismatch.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}
