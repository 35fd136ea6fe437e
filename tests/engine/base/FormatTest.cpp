/*
 * Checks how numbers, dates and other values become text, by default, by standard format and by
 * picture, and how Format fills its placeholders. ExpectAll runs each table through ToString and
 * names the format that failed.
 */
#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace ember {
namespace {

struct Case {
    FormatArgument value;
    std::string_view format;
    std::string_view expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const auto& [value, format, expected] : cases) {
        EXPECT_EQ(ToString(value, format), expected) << "in the format " << format;
    }
}

TEST(FormatTest, DefaultTexts) {
    // Doubles show at most 15 significant digits, which hides the error in 0.1 + 0.2. Exponents
    // begin at 1E+15 and below 0.0001, and negative zero loses its sign.
    ExpectAll({
        {0.1 + 0.2, "", "0.3"},
        {1.1f, "", "1.1"},
        {-0.0, "", "0"},
        {999999999999999.0, "", "999999999999999"},
        {1.5e15, "", "1.5E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {std::nan(""), "N0", "NaN"},
        {1.50_m, "", "1.5"},
        {UINT64_MAX, "", "18446744073709551615"},
        {true, "", "True"},
        {DayOfWeek::Friday, "", "Friday"},
        {std::optional<int>(), "", ""},
    });
}

TEST(FormatTest, StandardNumberFormats) {
    // Halves go away from zero, so 2.5 gives 3, unlike Round on a Decimal. 1.005 gives 1.01
    // although its double lies slightly lower, and -0.004 rounds to zero without a sign.
    ExpectAll({
        {-1234567, "N0", "-1,234,567"},
        {999.95, "n1", "1,000.0"},
        {2.5, "N0", "3"},
        {1.005, "F2", "1.01"},
        {-0.004, "f2", "0.00"},
        {0.1f, "F12", "0.100000000000"},
        {1e20, "N0", "100,000,000,000,000,000,000"},
        {Decimal::MaxValue(), "N0", "79,228,162,514,264,337,593,543,950,335"},
        {-7, "D3", "-007"},
        {0.125, "P0", "13%"},
        {0, "p2", "0.00%"},
        {10, "X2", "0A"},
    });
    EXPECT_THROW(ToString(1.5, "D2"), FormatError);
}

TEST(FormatTest, Pictures) {
    // A 0 always writes a digit, a # only one that counts: 1.999 in "0.##" rounds to 2 and drops
    // the point. A percent sign multiplies by 100 first.
    ExpectAll({
        {5, "00", "05"},
        {0.5, "0", "1"},
        {2, "0.000", "2.000"},
        {1.5, "0.##", "1.5"},
        {1.999, "0.##", "2"},
        {12345.678, "#,0.##", "12,345.68"},
        {0.256f, "0%", "26%"},
        {0, "#", ""},
        {2, "x0.0s", "x2.0s"},
    });
}

TEST(FormatTest, FillsPlaceholders) {
    EXPECT_EQ(Format("{1} {0:N0} {{{1}}}", 1000, "a"), "a 1,000 {a}");
    // A width of 3 aligns right and -3 left. Only the first colon starts the format, so the one in
    // HH:mm belongs to it.
    EXPECT_EQ(Format("{0,3}|{0,-3:00}|{1:HH:mm}", 1, DateTime(2026, 1, 1, 9, 5, 0)), "  1|01 |09:05");
    EXPECT_EQ(Format("plain"), "plain");
    EXPECT_EQ(JoinValues(", ", std::vector{1, 2}), "1, 2");
    for (const char* pattern : {"{1}", "{0", "}", "{}", "{a}", "{-1}", "{0,999999999}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

}  // namespace
}  // namespace ember
