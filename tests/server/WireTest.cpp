// Form bodies, tokens and numbers as the game writes them.
#include "server/Wire.h"

#include <gtest/gtest.h>

using namespace korvath::server;

TEST(Wire, FormBodiesDecodeTheirValues) {
    // Splitting comes before decoding, so %26 and %3D can put '&' and '=' inside a value. A '+' is
    // a space, a broken escape such as %zz or a cut-off %4 stays as written, the later of two
    // equal keys wins, and a key without '=' has an empty value.
    struct Case {
        const char* body;
        const char* key;
        const char* value;
    } cases[] = {
        {"uid=1001&token=ab", "uid", "1001"},
        {"nickname=a%26b%3Dc", "nickname", "a&b=c"},
        {"name=%E5%BC%A0+%E4%B8%89", "name", "张 三"},
        {"fortification=&skill=1:2", "fortification", ""},
        {"ps=buy#silver#5000", "ps", "buy#silver#5000"},
        {"bad=%zz%4", "bad", "%zz%4"},
        {"x=1&&x=2", "x", "2"},
        {"flag", "flag", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const Form form = parseForm(c.body);
        // Tells a key with an empty value, as in "flag", from a key that is absent.
        ASSERT_TRUE(form.contains(c.key));
        EXPECT_EQ(form.at(c.key), c.value);
    }
}

TEST(Wire, Md5MatchesTheReferenceVectors) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // Fixes the order in the hash: the text first, then the salt.
    EXPECT_EQ(token("ab", "c"), md5Hex("abc"));
}

TEST(Wire, TokensCompareWhole) {
    EXPECT_TRUE(tokensEqual("00ff", "00ff"));
    EXPECT_FALSE(tokensEqual("00ff", "00fe"));
    // A token that merely begins with the expected one must not pass.
    EXPECT_FALSE(tokensEqual("00ff", "00ff0"));
    EXPECT_FALSE(tokensEqual("", "0"));
    EXPECT_TRUE(tokensEqual("", ""));
}

TEST(Wire, NumbersAreReadAsThePrintfFormsWriteThem) {
    // The whole text has to be a number within range. 2147483648 is one more than a signed 32-bit
    // integer holds, so only the unsigned parser takes it; a plus sign, a trailing space or an
    // exponent fails both.
    struct Case {
        const char* text;
        std::optional<std::int32_t> asSigned;
        std::optional<std::uint32_t> asUnsigned;
    } cases[] = {
        {"0", 0, 0u},
        {"-30", -30, std::nullopt},
        {"4294967295", std::nullopt, 4294967295u},
        {"2147483648", std::nullopt, 2147483648u},
        {"+5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseSigned(c.text), c.asSigned);
        EXPECT_EQ(parseUnsigned(c.text), c.asUnsigned);
    }
}
