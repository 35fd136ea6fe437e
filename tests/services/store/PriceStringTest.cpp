/*
 * Checks how a price text from a store is multiplied while its currency sign, separators and
 * grouping are kept. A table of rows covers the whole multiplication, and the tests after it look
 * at the two steps below it: parsing a text into a template and grouping digits.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "services/store/PriceString.h"

namespace ember {
namespace {

struct Multiplied {
    const char* price;
    const char* multiplier;
    const char* expected;
};

// GoogleTest finds this overload by the type of the row and prints a failing row as, say, "$1.99 x
// 3".
void PrintTo(const Multiplied& row, std::ostream* out) {
    *out << row.price << " x " << row.multiplier;
}

class PriceStringTest : public testing::TestWithParam<Multiplied> {};

TEST_P(PriceStringTest, KeepsTheStyleOfTheStoreText) {
    const Multiplied& row = GetParam();
    EXPECT_EQ(PriceString::MultiplyFromPriceString(row.price, Decimal::Parse(row.multiplier)), row.expected);
}

// Half of $1.99 stays $0.995, as digits are not rounded to the two of the input. Texts without an
// amount, and negative ones, come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Prices, PriceStringTest,
    testing::Values(Multiplied{"₩1,000", "2", "₩2,000"}, Multiplied{"$1.99", "3", "$5.97"},
                    Multiplied{"1.234,56 €", "2", "2.469,12 €"},
                    Multiplied{"₹1,23,456.00", "2", "₹2,46,912.00"}, Multiplied{"$1.99", "0.5", "$0.995"},
                    Multiplied{"US$ 4.99", "2", "US$ 9.98"}, Multiplied{"₩1,000원", "3", "3,000원"},
                    Multiplied{"1,5", "2", "3,0"}, Multiplied{"1.000", "2", "2.000"},
                    Multiplied{"free", "2", "free"}, Multiplied{"-$1.00", "2", "-$1.00"},
                    Multiplied{"  ", "2", "  "}));

// A lone comma followed by one digit is a decimal point, but followed by three digits it parts
// thousands.
TEST(PriceTemplateTest, TellsDecimalFromThousandsSeparators) {
    const PriceString::Template half = PriceString::ParseTemplate("1,5");
    EXPECT_EQ(half.DecimalSep, ',');
    EXPECT_EQ(half.BaseAmount, Decimal::Parse("1.5"));

    const PriceString::Template thousands = PriceString::ParseTemplate("1,500");
    EXPECT_EQ(thousands.DecimalSep, std::nullopt);
    EXPECT_EQ(thousands.ThousandSep, ',');
    EXPECT_EQ(thousands.BaseAmount, 1500);

    const PriceString::Template indian = PriceString::ParseTemplate("₹1,23,456.00");
    EXPECT_EQ(indian.GroupPattern, (std::vector<int>{3, 2}));
    EXPECT_EQ(indian.DecimalDigits, 2);
}

TEST(PriceTemplateTest, GroupsFromTheRight) {
    EXPECT_EQ(PriceString::ApplyGrouping("1234", ',', {3, 2}), "1,234");
    // Sizes count from the right and the last one repeats: 456, then 23, then the remaining 1.
    EXPECT_EQ(PriceString::ApplyGrouping("123456", ',', {3, 2}), "1,23,456");
    EXPECT_EQ(PriceString::ApplyGrouping("123456", std::nullopt, {3}), "123456");
}

}  // namespace
}  // namespace ember
