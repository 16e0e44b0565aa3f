/*
 * Pins how values become text and how text is read back, including what comes out when the text
 * holds no usable value.
 */
#include "tools/StringConverter.h"

#include <gtest/gtest.h>

using tools::StringConverter;

TEST(StringConverter, ToString) {
    EXPECT_EQ(StringConverter::toString(std::vector<std::string>{"a", "b", "c"}), "a|b|c");
    EXPECT_EQ(StringConverter::toString(std::vector<std::string>{}), "");
    EXPECT_EQ(StringConverter::toString(true), "true");
    EXPECT_EQ(StringConverter::toString(false, true), "no");
    EXPECT_EQ(StringConverter::toString(42, 5, '0'), "00042");
    EXPECT_EQ(StringConverter::toString(42, 0, ' ', std::ios::showpos), "+42");
    // Left alignment puts the fill behind the digits, so 7 in width 3 reads 700.
    EXPECT_EQ(StringConverter::toString(7u, 3, '0', std::ios::left), "700");
    EXPECT_EQ(StringConverter::toString(int64_t(-9000000000)), "-9000000000");
    EXPECT_EQ(StringConverter::toString(uint64_t(18000000000u)), "18000000000");
    // The precision counts significant digits, not decimals: 3 gives 3.14.
    EXPECT_EQ(StringConverter::toString(3.14159f, 3), "3.14");
    EXPECT_EQ(StringConverter::toString(2.5f, 6, 6, '*'), "***2.5");
}

TEST(StringConverter, Parse) {
    // The parsers take the leading number and ignore the rest; with no number at all, the integer
    // parser gives 0.
    EXPECT_FLOAT_EQ(StringConverter::parseFloat("12.5abc"), 12.5f);
    EXPECT_EQ(StringConverter::parseInt("-17 apples"), -17);
    EXPECT_EQ(StringConverter::parseInt("x"), 0);
    EXPECT_EQ(StringConverter::parseInt(""), 0);
    EXPECT_EQ(StringConverter::parseUnsignedInt("4000000000"), 4000000000u);
    EXPECT_EQ(StringConverter::parseLong("-123456789012"), -123456789012L);
    EXPECT_EQ(StringConverter::parseUnsignedLong("123456789012"), 123456789012UL);
}

TEST(StringConverter, ParseBool) {
    // True is decided by how the text begins, ignoring case: "yesterday" starts with yes and "10"
    // with 1. Leading blanks are not skipped, and a lone "y" is too short.
    for (const char* yes : {"true", "TRUE", "Yes", "1", "yesterday", "10"}) EXPECT_TRUE(StringConverter::parseBool(yes)) << yes;
    for (const char* no : {"false", "no", "0", "", " true", "y"}) EXPECT_FALSE(StringConverter::parseBool(no)) << no;
}

TEST(StringConverter, StringVectorRoundTrip) {
    const std::vector<std::string> v{"a", "b", "c"};
    EXPECT_EQ(StringConverter::parseStringVector(StringConverter::toString(v)), v);
}

TEST(StringConverter, IsNumber) {
    EXPECT_TRUE(StringConverter::isNumber("12.5"));
    EXPECT_TRUE(StringConverter::isNumber("-3"));
    // Unlike the parsers, isNumber wants the entire text to be numeric.
    EXPECT_FALSE(StringConverter::isNumber("12a"));
    EXPECT_FALSE(StringConverter::isNumber(""));
    EXPECT_FALSE(StringConverter::isNumber("abc"));
}
