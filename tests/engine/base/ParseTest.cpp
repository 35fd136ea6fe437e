/*
 * Checks how texts become integers, reals and flags: outer blanks and a leading plus are accepted,
 * while malformed texts and values that are too large are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"

namespace ember {
namespace {

TEST(ParseTest, Integers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // This is 2^53 + 1, which a double can't hold, so the parser mustn't go through one.
    EXPECT_EQ(ParseInt64("9007199254740993.0", NumberStyle::Float), 9007199254740993);
    EXPECT_EQ(ParseInt64("2E3", NumberStyle::Float), 2000);
    // The Float style allows a point only if the value is whole.
    EXPECT_THROW(ParseInt64("1.5", NumberStyle::Float), ParseError);
    for (const char* text : {"", "-", "1.0", "1,000", "12a", "2147483648"}) {
        EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
    }
}

TEST(ParseTest, RealsAndFlags) {
    EXPECT_EQ(ParseDouble(" +1,234.5e1"), 12345);
    // Too small a value becomes 0, whereas one too large for its type, such as 1e39 as a float, is
    // refused.
    EXPECT_EQ(ParseDouble("1e-999"), 0);
    EXPECT_EQ(ParseFloat(".1"), 0.1f);
    EXPECT_TRUE(ParseBool(" tRUE "));
    EXPECT_EQ(TryParseBool("1"), std::nullopt);
    for (const char* text : {"", "1e39", "0x10", "inf", "1.2,3", "+-1"}) {
        EXPECT_EQ(TryParseFloat(text), std::nullopt) << text;
    }
}

TEST(ParseTest, PlainDecimalsReadAsTheirGeneralForm) {
    // Adding e0 leaves the value alone, so both readings must agree to the last bit.
    for (const std::string text : {"0", "-0.5", "12.25", "007.50", "3.14159265358979", "-2147483649"}) {
        // The exponent takes the general way.
        EXPECT_EQ(ParseDouble(text), ParseDouble(text + "e0")) << text;
        EXPECT_EQ(ParseFloat(text), ParseFloat(text + "e0")) << text;
    }
    EXPECT_EQ(ParseDouble("5."), 5);
    EXPECT_EQ(ParseDouble("-.5"), -0.5);
    // This is 1e40, above the largest float of about 3.4e38.
    EXPECT_EQ(TryParseFloat("1" + std::string(40, '0')), std::nullopt);
    EXPECT_EQ(ParseDouble("0." + std::string(400, '0') + "1"), 0);
    for (const char* text : {"-", ".", "1.2.3", "--1", "1-"}) {
        EXPECT_EQ(TryParseDouble(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace ember
