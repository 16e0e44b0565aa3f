// The banned-word list from "wordfilter.txt" (a header line, then one word per line, byte-exact)
// and the check of a name against it: case-sensitive byte substrings, no normalisation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class DirtyWordFilter {
public:
    static constexpr const char* kWordFile = "wordfilter.txt";

    // Appends the file's words (call once). A missing file adds none, so every name passes.
    // Lines may end in LF or CR LF; the last line needs no line end; empty lines are no words.
    static void preLoad();
    // The words of a file's bytes: every line after the first that is not empty.
    static std::vector<std::string> parseWords(std::string_view bytes);
    // True when any banned word occurs in the name.
    static bool filter(const std::string& name);

    static std::vector<std::string> m_wordList;
};
