/*
 * Exercises the text helpers that read weather files: number parsing into float and int, comma
 * splitting of record lines with detection of control characters, splitting text on any line
 * ending, and splitting and cleaning a LOCATION line. Float parsing is held to exactly what strtof
 * gives for plain decimals, while padded input, plus signs and whole numbers are checked by value.
 * Each table pairs an input with the result or the failure it must produce.
 */
#include "data/epw/text_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace klimora {
namespace {

TEST(TextLines, NumbersReadAsTheNearestFloatOrNotAtAll) {
    // Plain decimals of every length must give what the C library gives.
    const char* readable[] = {"0",      "-0.0",    "12.5",     "-2.00",      "0.0850",    "96234",
                              "999999", "9999999", "12345678", "0.1234567",  "-.5",       "5.",
                              "1e3",    "3.4E-2",  "16777217", "0.00000001", "123456.75", "-99999.99"};
    for (const char* text : readable) {
        SCOPED_TRACE(text);
        float value = -1.0F;
        ASSERT_TRUE(ParseNumber(std::string_view(text), value));
        // Equality is exact: 16777217 cannot be held by a float, so this also checks that rounding
        // lands on the same neighbour strtof picks.
        EXPECT_EQ(value, std::strtof(text, nullptr));
        // -0.0 and +0.0 compare equal, so the sign bit is checked apart to keep negative zero.
        EXPECT_EQ(std::signbit(value), std::signbit(std::strtof(text, nullptr)));
    }
    struct Padded {
        const char* text;
        float value;
    };
    // Spaces and tabs on either side and one leading plus are accepted; '+-5' and '++1' below are
    // not.
    const Padded padded[] = {{" 12.5", 12.5F}, {"\t-3 ", -3.0F}, {"+7.25", 7.25F}, {"  +0.5\t\t", 0.5F}};
    for (const Padded& p : padded) {
        float value = 0.0F;
        EXPECT_TRUE(ParseNumber(std::string_view(p.text), value)) << p.text;
        EXPECT_EQ(value, p.value) << p.text;
    }
    // The last entry is two literals because a single one would let the hex escape swallow the
    // digit; it gives a control byte followed by 1. nan, the infinities, 1e39 past the float
    // range, hex, a decimal comma and inner spaces must all fail.
    const char* unreadable[] = {"",
                                " ",
                                "-",
                                ".",
                                "+-5",
                                "1.2.3",
                                "12abc",
                                "1 2",
                                "nan",
                                "inf",
                                "-infinity",
                                "1e39",
                                "0x10",
                                "++1",
                                "1,5",
                                "\x01"
                                "1"};
    for (const char* text : unreadable) {
        float value = 0.0F;
        EXPECT_FALSE(ParseNumber(std::string_view(text), value)) << text;
    }
    int whole = 0;
    EXPECT_TRUE(ParseNumber(std::string_view(" 12 "), whole));
    EXPECT_EQ(whole, 12);
    // Reading an int refuses a decimal point even with a zero fraction, and refuses a value too
    // large for int.
    EXPECT_FALSE(ParseNumber(std::string_view("2.0"), whole));
    EXPECT_FALSE(ParseNumber(std::string_view("99999999999"), whole));
}

TEST(TextLines, RecordFieldsCountEveryColumnAndFindControls) {
    struct Case {
        std::string line;
        int count;
        std::size_t controlAt;
    };
    const std::string forty = std::string(39, ',');  // 40 empty fields
    // An empty line still counts one empty field, and n commas give n + 1 fields. Tabs and spaces
    // inside a field are not controls, while 0x1F, an embedded NUL and DEL are; ControlAt gives
    // the offset of the first one, or npos. The NUL case is built with an explicit length of 20 so
    // the string keeps the NUL and the r after it.
    const Case cases[] = {
        {"", 1, std::string_view::npos},
        {"a", 1, std::string_view::npos},
        {",", 2, std::string_view::npos},
        {"1,22,333,4444,55555,666666,7777777,88888888,999999999", 9, std::string_view::npos},
        {forty, 40, std::string_view::npos},
        {"1,\t2 ,3", 3, std::string_view::npos},
        {"1,2,3,4,5,6,7,8\x1F", 8, 15},
        {std::string("abcdefghijklmnop,q\0r", 20), 2, 18},
        {"\x7F", 1, 0}};
    // One RecordFields is reused for every line, so each Split must drop what the previous line
    // left.
    RecordFields fields;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        fields.Split(c.line);
        EXPECT_EQ(fields.Count(), c.count);
        EXPECT_EQ(fields.ControlAt(), c.controlAt);
    }
    fields.Split("1,22,333,4444,55555,666666,7777777,88888888,999999999");
    // Field numbers start at 1.
    EXPECT_EQ(fields.Field(1), "1");
    EXPECT_EQ(fields.Field(8), "88888888");
    EXPECT_EQ(fields.Field(9), "999999999");
    std::string wide;
    // Column c holds c x 11, so column 21 reads 231 and column 22 reads 242.
    for (int column = 1; column <= 35; ++column)
        wide += std::to_string(column * 11) + (column < 35 ? "," : "");
    fields.Split(wide);
    EXPECT_EQ(fields.Count(), 35);
    EXPECT_EQ(fields.Field(21), "231");
    EXPECT_EQ(fields.Field(22), "242");
}

TEST(TextLines, LinesEndWithLfCrlfOrCrAlone) {
    // The pairs CR CR and LF CR each end two lines, the second empty, because a CR not followed by
    // LF ends a line on its own; the final CR ends 'ten' without adding an empty eleventh line.
    TextLines lines("one\r\ntwo\n\nfour\r\nfive\rsix\r\reight\n\rten\r");
    const char* expected[] = {"one", "two", "", "four", "five", "six", "", "eight", "", "ten"};
    std::string_view line;
    for (const char* text : expected) {
        ASSERT_TRUE(lines.Next(line));
        EXPECT_EQ(line, text);
    }
    // After the tenth line LineNumber reads 10, and Next then reports the end.
    EXPECT_EQ(lines.LineNumber(), 10);
    EXPECT_FALSE(lines.Next(line));
}

TEST(TextLines, LocationLineFieldsAndTitles) {
    std::array<std::string_view, 11> fields{};
    // The quotes around 'Rio, Centro' are removed and its comma does not split it, and the space
    // after the closing quote is dropped. Fields are stored from index 1, LOCATION itself
    // included, and the count stops at 10, so 'extra' is not stored.
    EXPECT_EQ(SplitLocationLine("LOCATION,\"Rio, Centro\" ,RJ,BRA,x,1,-22.9,-43.2,-3.0,5.0,extra", fields),
              10);
    EXPECT_EQ(fields[2], "Rio, Centro");
    EXPECT_EQ(fields[3], "RJ");
    EXPECT_EQ(fields[10], "5.0");
    // An unclosed quote ends the split after the quoted field, giving 2.
    EXPECT_EQ(SplitLocationLine("LOCATION,\"unclosed, quote", fields), 2);
    EXPECT_EQ(SplitLocationLine("LOCATION,a,b", fields), 3);
    // TitleText trims the spaces and turns the Latin-1 byte 0xE5 into its UTF-8 form, while text
    // already in UTF-8 passes unchanged.
    EXPECT_EQ(TitleText("  Ume\xE5  "), "Ume\u00E5");
    EXPECT_EQ(TitleText("Ume\u00E5"), "Ume\u00E5");
    EXPECT_EQ(TitleText("\xC3"), "\u00C3");  // a cut UTF-8 sequence is Latin-1
}

}  // namespace
}  // namespace klimora
