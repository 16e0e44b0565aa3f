// Line-by-line rules of wordfilter.txt; the game matches each word as a byte-exact substring.
#include "WordFilterCheck.h"

#include <set>

namespace krdpack {

// Walks the text one LF-ended line at a time and reports broken rules to the diagnostics under the
// source name and line number. A bad line does not stop the walk, so one run lists the faults of
// the whole file.
void checkWordFilter(const std::string& text, const std::string& source, Diagnostics& diagnostics) {
    const auto fail = [&](int line, const std::string& message) {
        diagnostics.error(source + ": line " + std::to_string(line), message);
    };
    if (text.find('\r') != std::string::npos) fail(0, "line breaks must be LF only");
    std::set<std::string> words;
    std::size_t start = 0;
    int line = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        ++line;
        // Steps past the LF; a final LF leaves start at text.size(), so it adds no blank last
        // line.
        start = end + 1;
        if (line == 1) {
            if (word != "# banned words") fail(line, "the first line must be the header \"# banned words\"");
            continue;
        }
        // Including \r makes a blank CRLF line count as blank, not as a one-byte word.
        if (word.find_first_not_of(" \t\r") == std::string::npos) {
            fail(line, "blank or space-only lines match every text");
        } else if (word.size() < 2) {
            fail(line, "words must be at least two bytes");
        } else if (!words.insert(word).second) {
            fail(line, "duplicate word \"" + word + "\"");
        }
    }
    if (line == 0) fail(0, "the file is empty");
}

}  // namespace krdpack
