// The nickname check: UTF-8 byte bounds 3-12, whole characters, banned words anywhere.
#include "view/scene/NicknameRules.h"

#include "tools/DirtyWordFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NicknameRulesTest : public ::testing::Test {
protected:
    void SetUp() override { DirtyWordFilter::m_wordList = {"admin", "傻逼"}; }
    void TearDown() override { DirtyWordFilter::m_wordList.clear(); }
};

}  // namespace

TEST_F(NicknameRulesTest, RefusesByBytesCharactersAndBannedWords) {
    struct Case {
        std::string name;
        const char* refusal;  // "" = accepted
    };
    const Case cases[] = {
        {"ab", NicknameRules::kTooShort},
        {"abc", ""},
        {"abcdefghijkl", ""},
        {"abcdefghijklm", NicknameRules::kTooLong},
        {"战", ""},                              // one 3-byte character
        {"战狼王爱", ""},                        // four: 12 bytes
        {"战狼王爱青", NicknameRules::kTooLong},  // five: 15 bytes
        {"", NicknameRules::kTooShort},
        {"superadmin1", NicknameRules::kIllegal},  // inside a longer word
        {"是傻逼", NicknameRules::kIllegal},
        {"Admin", ""},                               // byte-exact, case matters
        {std::string("战狼\xE7\x8E", 8), NicknameRules::kIllegal},  // cut inside a character
        {"ab\tcd", NicknameRules::kIllegal},
        {"   ", NicknameRules::kIllegal},
        {"a b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NicknameRules::refusal(c.name), c.refusal);
    }
}

TEST(NicknameEncoding, KeepsUnreservedBytesAndEncodesTheRest) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    for (const Case& c : {Case{"tester", "tester"}, Case{"a&b=c", "a%26b%3Dc"}, Case{"A-Z_.~9", "A-Z_.~9"},
                          Case{"a b+", "a%20b%2B"}, Case{"战", "%E6%88%98"}, Case{"%", "%25"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NicknameRules::percentEncode(c.text), c.encoded);
    }
}
