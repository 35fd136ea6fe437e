/*
 * Checks the ends of Range with a source that draws its highest value, and that equal seeds give
 * equal draws.
 */
#include <gmock/gmock.h>

#include "engine/base/Random.h"

namespace ember {
namespace {

struct HighestDraw final : RandomSource {
    double NextDouble() override { return std::nextafter(1.0, 0.0); }
};

TEST(RandomTest, OnlyRealRangesIncludeTheirTop) {
    HighestDraw source;

    // The width of this range doesn't fit an int, so it has to be computed in a wider type.
    EXPECT_EQ(source.Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    // An empty range gives its lower end.
    EXPECT_EQ(source.Range(4, 4), 4);
    EXPECT_EQ(source.Range(1.f, 2.f), 2.f);
}

TEST(RandomTest, ASeedRepeatsItsDrawsAndCoversTheRange) {
    SeededRandom twin(5);
    Random::Seed(5);

    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int draw = Random::Range(-1, 2);
        EXPECT_EQ(draw, twin.Range(-1, 2));
        seen.insert(draw);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace ember
