/*
 * Pins the edge cases of the string helpers: splitting, trimming, prefix and suffix tests, path
 * handling, wildcard matching and the length limit of formatString. Several helpers change their
 * argument in place or fill output strings, so the tests reuse the same variables from one call to
 * the next.
 */
#include "tools/FormatString.h"
#include "tools/StringUtil.h"

#include <gtest/gtest.h>

using tools::StringUtil;
using Pieces = std::vector<std::string>;

TEST(StringUtil, Split) {
    struct Case {
        std::string text, delims;
        unsigned maxSplits;
        Pieces pieces;
    };
    // Empty pieces between, before or after delimiters are dropped, yet an empty text still gives
    // one empty piece. A limit of 0 means no limit; a limit of 1 cuts once and leaves the rest
    // whole, as "b c".
    const Case cases[] = {
        {"a,,b,", ",", 0, {"a", "b"}},
        {",a", ",", 0, {"a"}},
        {"", ",", 0, {""}},
        {"a b c", " ", 1, {"a", "b c"}},
        {"a b c", " ", 0, {"a", "b", "c"}},
        {"1,2;3", ",;", 0, {"1", "2", "3"}},
        {"x", ",", 0, {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::split(c.text, c.delims, c.maxSplits), c.pieces) << c.text;
}

TEST(StringUtil, TrimKeepsLineFeeds) {
    std::string s = "  x\t";
    StringUtil::trim(s);
    EXPECT_EQ(s, "x");
    s = " x\n";
    StringUtil::trim(s);
    EXPECT_EQ(s, "x\n");
    s = " \t\r ";
    StringUtil::trim(s);
    EXPECT_EQ(s, "");
    s = "  x  ";
    // The flags choose the left and the right end, in that order.
    StringUtil::trim(s, false, true);
    EXPECT_EQ(s, "  x");
    StringUtil::trim(s, true, false);
    EXPECT_EQ(s, "x");
}

TEST(StringUtil, StartsAndEndsWithLowerCaseOnlyTheString) {
    EXPECT_TRUE(StringUtil::startsWith("HelloWorld", "hello", true));
    // Only the searched string is lowered, so "helloworld" is compared with "Hello" and fails.
    // With the flag set, callers must pass the pattern in lower case.
    EXPECT_FALSE(StringUtil::startsWith("HelloWorld", "Hello", true));
    EXPECT_TRUE(StringUtil::startsWith("HelloWorld", "Hello", false));
    // An empty pattern does not count as a prefix.
    EXPECT_FALSE(StringUtil::startsWith("Hi", "", true));
    EXPECT_FALSE(StringUtil::startsWith("Hi", "Hii", false));
    EXPECT_TRUE(StringUtil::endsWith("Picture.PNG", ".png", true));
    EXPECT_FALSE(StringUtil::endsWith("Picture.PNG", ".png", false));
}

TEST(StringUtil, CaseChanges) {
    std::string s = "MiXed 1";
    StringUtil::toLowerCase(s);
    EXPECT_EQ(s, "mixed 1");
    StringUtil::toUpperCase(s);
    EXPECT_EQ(s, "MIXED 1");
}

TEST(StringUtil, Paths) {
    // Backslashes become slashes and a missing final slash is added, even when the last part could
    // be a file name.
    EXPECT_EQ(StringUtil::standardisePath("a\\b"), "a/b/");
    EXPECT_EQ(StringUtil::standardisePath("a/b/"), "a/b/");

    std::string base, ext, path;
    // The last dot separates the extension, so "tar" stays in the base name.
    StringUtil::splitFullFilename("a\\dir\\file.tar.gz", base, ext, path);
    EXPECT_EQ(base, "file.tar");
    EXPECT_EQ(ext, "gz");
    EXPECT_EQ(path, "a/dir/");

    StringUtil::splitFilename("plain.txt", base, path);
    EXPECT_EQ(base, "plain.txt");
    // The path still held "a/dir/" from the call before; with no directory part it must be
    // cleared.
    EXPECT_EQ(path, "");

    StringUtil::splitBaseFilename("README", base, ext);
    EXPECT_EQ(base, "README");
    EXPECT_EQ(ext, "");
}

TEST(StringUtil, WildcardMatch) {
    struct Case {
        const char* text;
        const char* pattern;
        bool caseSensitive;
        bool matches;
    };
    // Some cases need the star to retry. For "abcbc" and "*bc", the first "bc" at index 1 leaves
    // text over, so the match has to move on to index 3.
    const Case cases[] = {
        {"sprite_01.png", "sprite*.png", true, true},
        {"sprite_01.png", "*.PNG", true, false},
        {"sprite_01.png", "*.PNG", false, true},
        {"a", "a*", true, true},
        {"aaab", "*aab", true, true},
        {"abcbc", "*bc", true, true},
        {"ab", "a*b*", true, true},
        {"", "*", true, true},
        {"", "", true, true},
        {"a", "", true, false},
        {"", "a", true, false},
        {"abc", "abc", true, true},
        {"abc", "abd", true, false},
        {"abc", "a*d", true, false},
        {"mississippi", "m*iss*ppi", true, true},
        {"mississippi", "m*iss*ppx", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::match(c.text, c.pattern, c.caseSensitive), c.matches)
            << "'" << c.text << "' vs '" << c.pattern << "'";
    }
}

TEST(FormatString, CutsAt255Characters) {
    const std::string long300(300, 'x');
    // Longer results are cut without an error: 300 characters come back as the first 255.
    EXPECT_EQ(tools::formatString("%s", long300.c_str()), std::string(255, 'x'));
    EXPECT_EQ(tools::formatString("%d-%s", 7, "ok"), "7-ok");
}
