// The banned-word file's forms and the substring check.
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "tools/DirtyWordFilter.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

using Words = std::vector<std::string>;

// The first line is dropped whatever it says, so a file of one line holds no words even without a
// line feed. A carriage return is cut from the end of a line before the test for emptiness, which
// makes "\r\n" an empty line too. The last word needs no line feed.
TEST(DirtyWordFilter, WordsAreTheNonEmptyLinesAfterTheHeader) {
    struct Case { const char* what; std::string bytes; Words words; };
    const Case cases[] = {
        {"header only", "# banned words\n", {}},
        {"header without line feed", "# banned words", {}},
        {"empty file", "", {}},
        {"last line without line feed", "# h\nfuck\n傻逼", {"fuck", "傻逼"}},
        {"CR LF", "# h\r\nfuck\r\nGM\r\n", {"fuck", "GM"}},
        {"empty lines", "# h\n\nab\n\r\n\ncd\n", {"ab", "cd"}},
    };
    for (const Case& c : cases) EXPECT_EQ(DirtyWordFilter::parseWords(c.bytes), c.words) << c.what;
}

TEST(DirtyWordFilter, MatchesByteSubstringsCaseSensitively) {
    // The word list is static, so it can be filled here without a file, and it has to be cleared
    // at the end or the words would reach later tests.
    DirtyWordFilter::m_wordList = {"ab", "cd", "Ab"};
    struct Case { const char* name; bool banned; };
    const Case cases[] = {{"xxabyy", true}, {"acbd", false}, {"", false}, {"aB", false}, {"cd", true}, {"管理员", false}};
    // "acbd" holds the letters of "ab" and "cd" but neither of them in one piece, so it passes.
    for (const Case& c : cases) EXPECT_EQ(DirtyWordFilter::filter(c.name), c.banned) << c.name;
    DirtyWordFilter::m_wordList = {"Ab"};
    EXPECT_FALSE(DirtyWordFilter::filter("ab"));
    DirtyWordFilter::m_wordList.clear();
}

TEST(DirtyWordFilter, PreLoadReadsTheResourceAndLogsExactlyItsBytes) {
    testsupport::HeadlessApp app;
    const std::string bytes = "# banned words\n管理员\nadmin";
    app.resources().write("wordfilter.txt", bytes);
    testsupport::LogCapture log;
    DirtyWordFilter::m_wordList.clear();
    DirtyWordFilter::preLoad();
    EXPECT_EQ(DirtyWordFilter::m_wordList, (Words{"管理员", "admin"}));
    // The size counts bytes, not characters: 15 for the header with its line feed, 9 for the three
    // Chinese characters, 1 for the line feed and 5 for "admin" give 30. The prefix has to match
    // the logged text letter for letter.
    EXPECT_EQ(log.count("szie=30," + bytes), 1);
    EXPECT_TRUE(DirtyWordFilter::filter("我是管理员"));
    DirtyWordFilter::m_wordList.clear();
}

TEST(DirtyWordFilter, AMissingFileLetsEveryNamePass) {
    testsupport::HeadlessApp app;
    DirtyWordFilter::m_wordList.clear();
    DirtyWordFilter::preLoad();
    // A missing file leaves the list empty, and with no words nothing can match.
    EXPECT_TRUE(DirtyWordFilter::m_wordList.empty());
    EXPECT_FALSE(DirtyWordFilter::filter("fuck"));
}

TEST(DirtyWordFilter, TheShippedListIsInstalledAndLoadedWordForWord) {
    testsupport::HeadlessApp app;
    // Replaces the app's temporary resource root with the real folder, so this must come after the
    // app is made and before the load.
    engine::FileUtils::getInstance().setResourceRoot(KORVATH_RESOURCES_DIR);
    DirtyWordFilter::m_wordList.clear();
    DirtyWordFilter::preLoad();
    EXPECT_EQ(DirtyWordFilter::m_wordList, (Words{"fuck", "shit", "bitch", "傻逼", "操你", "妈的", "admin", "GM",
                                                  "管理员", "客服", "官方", "系统"}));
    struct Case { const char* name; bool banned; };
    const Case cases[] = {{"官方客服小王", true}, {"GMaster", true}, {"gm", false}, {"小明", false}, {"Admiral", false}};
    // Matching inside words bans "GMaster" because it contains "GM", while "Admiral" passes, as
    // "admin" differs from it in case and in its last letter.
    for (const Case& c : cases) EXPECT_EQ(DirtyWordFilter::filter(c.name), c.banned) << c.name;
    DirtyWordFilter::m_wordList.clear();
}
