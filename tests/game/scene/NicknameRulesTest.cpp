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
