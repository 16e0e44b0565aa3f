// Strict UTF-8: validation, lengths and the UTF-16 round trip.
#include "engine/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, ValidationRefusesMalformedText) {
    // Each refused sequence breaks one rule. C0 AF would decode to 0x2F, which fits in one byte;
    // ED A0 80 would be U+D800 and F4 90 80 80 would be U+110000.
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true}, {"abc", true}, {"中文", true}, {"\xF0\x9F\x98\x80", true},
        {"\xC0\xAF", false},              // overlong "/"
        {"\xE0\x80\xAF", false},          // overlong
        {"\xED\xA0\x80", false},          // surrogate
        {"\xF4\x90\x80\x80", false},      // above U+10FFFF
        {"\xE4\xB8", false},              // truncated
        {"\x80", false}, {"a\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::isValid(c.text), c.valid) << testing::PrintToString(c.text);
}

TEST(Utf8, LengthsCountCodePoints) {
    // The five characters take three bytes each, so a byte count would give 15.
    EXPECT_EQ(utf8::length("中文测试多"), 5u);
    EXPECT_EQ(utf8::prefix("中文测试多", 4), "中文测试");
    // Asking for more characters than there are returns the whole text.
    EXPECT_EQ(utf8::prefix("ab", 5), "ab");
    EXPECT_EQ(utf8::lastCharacterBytes("中文"), 3u);
    EXPECT_EQ(utf8::lastCharacterBytes("a\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(utf8::lastCharacterBytes("ab"), 1u);
    EXPECT_EQ(utf8::lastCharacterBytes(""), 0u);
}

TEST(Utf8, Utf16RoundTripKeepsEveryPlane) {
    const std::string text = "a中\xF0\x9F\x98\x80";
    const std::u16string units = utf8::toUtf16(text);
    EXPECT_EQ(units.size(), 4u);  // the emoji is a surrogate pair
    EXPECT_EQ(utf8::fromUtf16(units), text);
    // The round trip holds only for well-formed text. A lone surrogate or a stray byte turns into
    // U+FFFD, written EF BF BD in UTF-8, and the original value is lost.
    EXPECT_EQ(utf8::fromUtf16(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::toUtf16("\xFF"), std::u16string(1, char16_t(0xFFFD)));
}
