/*
 * Checks the two plain functions behind the ego dungeon's daily reward, with no panel or server.
 * CountEgoDungeonRewards turns the daily limits, two buffs and the takes already used into what is
 * left. ChooseEgoDungeonTake turns what is left and the ad pass into what one tap collects. The
 * second is driven by a table of cases, each of which becomes a test of its own.
 */
#include <gtest/gtest.h>

#include "screens/soul_tower/UIEgoDungeonRewardInfoPopup.h"

namespace ember {
namespace {

/// One free take a day and two for ads.
vantel::EgoConstData Limits() {
    vantel::EgoConstData limits;
    limits.adRewardCount = 2;
    limits.freeRewardCount = 1;
    return limits;
}

TEST(EgoDungeonRewardCountsTest, EachBuffIsTruncatedApartBeforeTheyAddUp) {
    const vantel::EgoConstData limits = Limits();
    const EgoDungeonRewardCounts plain = CountEgoDungeonRewards(limits, 0, 0, 1, 0);
    EXPECT_EQ(plain.bonus, 0);
    EXPECT_EQ(plain.freeLeft, 0);
    EXPECT_EQ(plain.adLeft, 2);

    // 0.5 and 1.9 make 1, not 2.
    const EgoDungeonRewardCounts buffed = CountEgoDungeonRewards(limits, 0.5F, 1.9F, 0, 1);
    EXPECT_EQ(buffed.bonus, 1);
    EXPECT_EQ(buffed.adTotal, 3);
    EXPECT_EQ(buffed.adLeft, 2);
    EXPECT_EQ(buffed.freeLeft, 1);
}

TEST(EgoDungeonRewardCountsTest, MoreTakenThanTheTotalLeavesNone) {
    // Two taken of one free and three of two for ads would come to -1 each by plain subtraction;
    // both counts stop at 0.
    const EgoDungeonRewardCounts counts = CountEgoDungeonRewards(Limits(), 0, 0, 2, 3);
    EXPECT_EQ(counts.freeLeft, 0);
    EXPECT_EQ(counts.adLeft, 0);
}

struct TakeCase {
    const char* name;
    int freeLeft;
    int adLeft;
    bool hasAdPass;
    EgoDungeonTake take;

    friend void PrintTo(const TakeCase& take, std::ostream* out) { *out << take.name; }
};

// An ad is watched only once the free takes are gone. With 1 free and 2 ad takes left, the pass
// collects all 3 without an ad; with 0 free, it collects both ad takes for one ad.
const TakeCase TAKE_CASES[] = {
    {"FreeTakesLeaveTheAdsWithoutThePass", 1, 2, false, {.freeCount = 1, .adCount = 0, .watchesAd = false}},
    {"ThePassTakesTheAdsWithTheFreeOnes", 1, 2, true, {.freeCount = 1, .adCount = 2, .watchesAd = false}},
    {"AnAdPaysForOneTake", 0, 2, false, {.freeCount = 0, .adCount = 1, .watchesAd = true}},
    {"ThePassTakesEveryAdTakeAtOnce", 0, 2, true, {.freeCount = 0, .adCount = 2, .watchesAd = true}},
};

class EgoDungeonTakeTest : public testing::TestWithParam<TakeCase> {};

TEST_P(EgoDungeonTakeTest, OneTapTakesWhatIsLeftAsTheAdPassAllows) {
    const TakeCase& expected = GetParam();
    const EgoDungeonTake take = ChooseEgoDungeonTake(expected.freeLeft, expected.adLeft, expected.hasAdPass);
    EXPECT_EQ(take.freeCount, expected.take.freeCount);
    EXPECT_EQ(take.adCount, expected.take.adCount);
    EXPECT_EQ(take.watchesAd, expected.take.watchesAd);
}

INSTANTIATE_TEST_SUITE_P(Cases, EgoDungeonTakeTest, testing::ValuesIn(TAKE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember
