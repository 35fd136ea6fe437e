/*
 * Checks number helpers where binary fractions, overflow or odd input would give wrong results:
 * truncation, combinations, weighted picks, shuffles and lookups. The random tests seed the
 * generator first, so their outcome is repeatable.
 */
#include "core/containers/Collections.h"
#include "core/math/Chance.h"
#include "core/math/Numbers.h"
#include "engine/base/OrderedMap.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Limits = std::numeric_limits<int64_t>;

TEST(NumbersTest, RoundsDownAndStopsAtTheEndsOfTheRange) {
    EXPECT_EQ(Common::GetTruncateValue(1.239, 2), 1.23);
    // Truncation goes towards minus infinity, not towards zero.
    EXPECT_EQ(Common::GetTruncateValue(-1.234_m, 2), -1.24_m);
    // Scaling the largest Decimal by 100 would overflow, so it has to come back unchanged.
    EXPECT_EQ(Common::GetTruncateValue(Decimal::MaxValue(), 2), Decimal::MaxValue());

    EXPECT_EQ(GameExtensions::ToLong(-1.5), -2);
    EXPECT_EQ(GameExtensions::ToLong(1e30), Limits::max());
    // NaN has no integer value, so it is given a fixed result, the lowest one.
    EXPECT_EQ(GameExtensions::ToLong(std::nan("")), Limits::min());
    EXPECT_EQ(GameExtensions::ToLong(Decimal::MinValue()), Limits::min());
}

// A stat of 1.15 is 1.149999... in binary, and it is still shown as 1.15.
TEST(NumbersTest, AValueWithNoMorePlacesThanKeptIsNotCutBelowItself) {
    // In doubles 0.29 * 100 is 28.999999999999996, so a bare floor would turn 0.29 into 0.28.
    for (const double value : {0.29, 1.15, 4.35, 2.01, -0.29, 12.34}) {
        EXPECT_EQ(Common::GetTruncateValue(value, 2), value) << value;
    }
    EXPECT_EQ(Common::GetTruncateValue(1.999, 2), 1.99);
    EXPECT_EQ(Common::GetTruncateValue(-1.234, 2), -1.24);
}

// The tables hold figures as floats: 3.6 is 3.5999999046 at double precision and must not be cut to 3.59.
TEST(NumbersTest, AFigureHeldAsAFloatReadsAsWritten) {
    const std::pair<float, double> cases[] = {{3.6F, 3.6}, {5.6F, 5.6},     {13.2F, 13.2},
                                              {0.5F, 0.5}, {-0.29F, -0.29}, {0.0F, 0.0}};
    for (const auto& [held, written] : cases) {
        EXPECT_EQ(Common::ToWrittenValue(held), written) << held;
        EXPECT_EQ(Common::GetTruncateValue(Common::ToWrittenValue(held), 2), written) << held;
    }
    // These are not floats widened to double, so they must pass through untouched. 1e300 does not
    // even fit in a float.
    for (const double computed : {1.15, 1.999, 1e300, -1e300}) {
        EXPECT_EQ(Common::ToWrittenValue(computed), computed) << computed;
    }
    EXPECT_TRUE(std::isnan(Common::ToWrittenValue(std::nan(""))));
}

TEST(NumbersTest, CountsAndListsCombinations) {
    EXPECT_EQ(Common::Comb(5, 2), 10);
    // The result fits in 64 bits, but multiplying the previous term by 64 before dividing by 32
    // would not.
    EXPECT_EQ(Common::Comb(64, 32), 1832624140942590534);
    EXPECT_THAT(Common::GetCombination(5, 2, 0), ElementsAre(0, 1));
    EXPECT_THAT(Common::GetCombination(5, 2, 9), ElementsAre(3, 4));
    // Ten combinations have indices 0 to 9, and an index beyond them gives a list with a single 0.
    EXPECT_THAT(Common::GetCombination(5, 2, 10), ElementsAre(0));
}

TEST(ChanceTest, PicksInProportionToTheWeights) {
    Random::Seed(1);
    std::array<int, 3> picks{};
    for (int roll = 0; roll < 4000; ++roll) {
        // The weights add up to 2.2 billion, more than a 32-bit int holds. The first should win
        // 4000 * 5 / 22, about 909 times.
        ++picks.at(Common::GetIndexOfChances({500'000'000, 0, 1'700'000'000}));
    }

    EXPECT_NEAR(picks[0], 909, 100);
    EXPECT_EQ(picks[1], 0);
    EXPECT_EQ(Common::GetIndexOfChances({}), -1);
    EXPECT_EQ(Common::GetIndexOfChances({0, 0}), -1);
}

TEST(ChanceTest, AShuffleReachesEveryOrder) {
    Random::Seed(1);
    std::set<std::vector<int>> orders;
    for (int shuffle = 0; shuffle < 100; ++shuffle) {
        std::vector list{1, 2, 3};
        orders.insert(Common::RandomSorting(list));
    }
    // Three items have 3! = 6 orders, and each shuffle starts from the same list.
    EXPECT_EQ(orders.size(), 6);
}

TEST(CollectionsTest, WorksOnOrderedMapsAndUntypedValues) {
    OrderedMap<int, double> sums;
    // The first call creates the key, the second adds to it.
    Common::AddToDictionary(sums, 1, 2);
    Common::AddToDictionary(sums, 1, 0.5);
    EXPECT_EQ(sums[1], 2.5);

    const std::map<std::string, std::any> row{{"level", int64_t{7}}};
    EXPECT_EQ(Common::GetDataFromDatabase<int64_t>(row, "level"), 7);
    EXPECT_EQ(Common::GetDataFromDatabase<double>(row, "absent"), 0);
    // The stored type must match exactly, and an int64_t is not read as a bool. An absent column
    // gives the zero value instead.
    EXPECT_THROW(Common::GetDataFromDatabase<bool>(row, "level"), std::bad_any_cast);
}

}  // namespace
}  // namespace ember
