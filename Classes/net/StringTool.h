// Display and token strings of the server link.
#pragma once

#include "engine/Containers.h"

#include <string>
#include <string_view>

class StringTool {
public:
    // A copy in which every backslash followed by "n" becomes CR LF (same length); the caller
    // frees it with delete[]. Null when the copy cannot be allocated.
    static char* lineFeed(const char* text);
    // "0%d" below 10, otherwise "%d"; retained for the caller, who releases it.
    static engine::String* MakeDoubleNumberStr(int n);
    // MD5 hex of the text followed by the client salt (request tokens) or the server salt
    // (checking the proofs of replies).
    static std::string MakeMD5TokenStr(std::string_view text);
    static std::string MakeMD5TokenStr_Server(std::string_view text);
    // Percent-encoding for form bodies: every byte but A-Z a-z 0-9 - . _ ~ becomes %XX, so an
    // "&" or "=" in a typed or host-given text stays inside its value.
    static std::string UrlEncode(std::string_view text);
    // Compares two tokens in time that depends on their length only.
    static bool TokenEquals(std::string_view a, std::string_view b);
};
