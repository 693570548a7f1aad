/*
 * Checks how numbers, dates and Czech text are turned into strings and back. Most cases are tables
 * of input and expected result, with the decimal comma as the default mark.
 */
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, RoundingSeesDecimalTies) {
    // The product is the decimal tie 22.155, which binary doubles can't hold exactly; it must
    // still count as a tie and go to the even 22.16.
    EXPECT_EQ(text::roundHalfEven(105.5 / 100 * 21, 2), 22.16);
    EXPECT_EQ(text::roundHalfEven(2.5), 2);
    EXPECT_EQ(text::roundHalfEven(-3.5), -4);
    EXPECT_EQ(text::roundHalfAway(1.005, 2), 1.01);
    EXPECT_EQ(text::roundHalfAway(-2.5), -3);
}

TEST(Numbers, Forms) {
    // General form shows up to 15 digits and changes to an exponent from 1E15 on. A negative value
    // that rounds to zero loses its minus sign, so -0.004 padded to six places is "  0,00".
    const std::pair<QString, const char*> cases[] = {
        {text::general(0.1 + 0.2), "0,3"},
        {text::general(-1234567.5, text::Mark::Point), "-1234567.5"},
        {text::general(1e20), "1E20"},
        {text::general(-42), "-42"},
        {text::general(999999999999999), "999999999999999"},
        {text::general(1e15), "1E15"},
        {text::general(-1e15 - 2), "-1E15"},
        {text::fixed(-0.004, 2, 6), "  0,00"},
        {text::fixed(2.675, 2), "2,68"},
        {text::formatted(-1234567.125, "#,##0.00"), "-1 234 567,13"},
        {text::formatted(-0.001, "#,##0.00"), "0,00"},
        {text::formatted(1.5, "0.## %"), "1,5 %"},
        {text::formatted(0, "#.##"), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Numbers, ParsingTakesOnlyTheGivenMark) {
    EXPECT_EQ(text::parseNumber(" -1,5 "), -1.5);
    EXPECT_EQ(text::parseNumber("1.5", text::Mark::Point), 1.5);
    // Grouping blanks, the other mark, trailing letters and values too large for a double, such as
    // 1e999, are refused.
    for (const char* bad : {"", "1.5", "1,5,5", "1 000", "inf", "nan", "1e999", "5x"})
        EXPECT_FALSE(text::parseNumber(bad)) << bad;
    EXPECT_FALSE(text::parseInteger("25445x"));
}

TEST(Dates, Parsing) {
    EXPECT_EQ(text::parseDate("1.2.24"), QDate(2024, 2, 1));
    EXPECT_EQ(text::parseDate("31.12.1999"), QDate(1999, 12, 31));
    for (const char* bad : {"", "1.2", "29.2.2023", "1.-2.2024", "1/2/2024"})
        EXPECT_FALSE(text::parseDate(bad)) << bad;
}

TEST(Strings, Windows1250) {
    // The emoji is two UTF-16 units but gives a single question mark; the second one stands for π.
    EXPECT_EQ(text::toWindows1250("Žluť 😀π"), "\x8Elu\x9D ??");
    EXPECT_EQ(text::fromWindows1250("\xE8\xF8\xEC"), "čřě");
}

} // namespace
