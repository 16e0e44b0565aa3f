// The banned-word list's rules.
#include "WordFilterCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(WordFilterCheck, Cases) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // nullptr: passes
    };
    const Case cases[] = {
        {"header only", "# banned words\n", nullptr},
        {"two words", "# banned words\nab\ncd\n", nullptr},
        {"no final newline", "# banned words\nab\n傻逼", nullptr},
        {"CRLF", "# banned words\r\nab\r\n", "LF only"},
        {"blank line", "# banned words\nab\n\ncd\n", "blank or space-only"},
        {"space-only line", "# banned words\n  \n", "blank or space-only"},
        {"one-byte word", "# banned words\na\n", "at least two bytes"},
        {"duplicate", "# banned words\nGM\nGM\n", "duplicate word \"GM\""},
        {"no header", "fuck\nshit\n", "header"},
        {"empty", "", "empty"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as all the rows share these assertions.
        SCOPED_TRACE(c.name);
        // Made anew for each row, so lines reported for one text can't count for the next.
        krdpack::Diagnostics diagnostics;
        krdpack::checkWordFilter(c.text, "wordfilter.txt", diagnostics);
        EXPECT_EQ(diagnostics.failed(), c.error != nullptr);
        if (c.error) {
            // front() on an empty list is undefined, so a row with no report ends the test here.
            ASSERT_FALSE(diagnostics.lines().empty());
            // Only the first reported line is searched, so the expected words must stand in it,
            // whatever else is reported after.
            EXPECT_NE(diagnostics.lines().front().find(c.error), std::string::npos) << diagnostics.lines().front();
        }
    }
}

}  // namespace
