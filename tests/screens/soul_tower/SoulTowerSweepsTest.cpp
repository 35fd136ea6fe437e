/*
 * Checks how a sweep of the soul tower is paid for and when the ego dungeon has no level left to
 * enter. ChooseSweep gets the tries left and the two batch boxes, and answers with a kind and, for
 * a batch, the counts to play. Both subjects are static functions called with plain numbers, so no
 * panel is opened.
 */
#include <gtest/gtest.h>

#include "screens/soul_tower/SoulTowerSweeps.h"
#include "screens/soul_tower/UISoulTowerDungeonPanel.h"

namespace ember {
namespace {

using enum SweepChoice::Kind;

struct SweepCase {
    const char* name;
    SoulTowerTries tries;
    bool freeBatch;
    bool adBatch;
    SweepChoice::Kind kind;
    // Filled for BATCH only, with the free tries first and the ad tries second; the other kinds
    // must leave it empty.
    std::vector<int> counts;

    friend void PrintTo(const SweepCase& sweep, std::ostream* out) { *out << sweep.name; }
};

// A box is a preference, not a condition: with the ad box alone ticked and only a free try left,
// that try is still played. Without boxes, free goes before ad.
const SweepCase SWEEP_CASES[] = {
    {"FreeBoxSweepsEveryFreeTry", {.free = 3, .ad = 2}, true, false, BATCH, {3, 0, 0}},
    {"BothBoxesSweepEverything", {.free = 2, .ad = 3}, true, true, BATCH, {2, 3, 0}},
    {"FreeBoxWithOnlyAnAdLeftWatchesOne", {.free = 0, .ad = 1}, true, false, ONE_AD, {}},
    {"AdBoxWithOnlyAFreeTryLeftTakesIt", {.free = 1, .ad = 0}, false, true, ONE_FREE, {}},
    {"NoBoxTakesAFreeTryFirst", {.free = 1, .ad = 1}, false, false, ONE_FREE, {}},
    {"NoBoxFallsBackToAnAd", {.free = 0, .ad = 1}, false, false, ONE_AD, {}},
    {"NothingLeft", {}, true, true, NONE, {}},
    {"NothingLeftWithoutBoxes", {}, false, false, NONE, {}},
};

class SoulTowerSweepChoiceTest : public testing::TestWithParam<SweepCase> {};

TEST_P(SoulTowerSweepChoiceTest, PaysWithTheTriesThatTheBoxesAllow) {
    const SweepCase& sweep = GetParam();
    const SweepChoice choice = SoulTowerSweeps::ChooseSweep(sweep.tries, sweep.freeBatch, sweep.adBatch);
    EXPECT_EQ(choice.kind, sweep.kind);
    EXPECT_EQ(choice.counts, sweep.counts);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoulTowerSweepChoiceTest, testing::ValuesIn(SWEEP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Entering reads the row at the cleared count, so a count at the table's end must not be entered.
TEST(EgoDungeonFinishedTest, TheLastRowClearedLeavesNothingToEnter) {
    constexpr size_t LEVELS = 5;
    EXPECT_FALSE(UISoulTowerDungeonPanel::IsEgoDungeonFinished(0, LEVELS));
    EXPECT_FALSE(UISoulTowerDungeonPanel::IsEgoDungeonFinished(4, LEVELS));
    EXPECT_TRUE(UISoulTowerDungeonPanel::IsEgoDungeonFinished(5, LEVELS));
    EXPECT_TRUE(UISoulTowerDungeonPanel::IsEgoDungeonFinished(9, LEVELS));
    // An empty table counts as finished, since it has no row 0 to read.
    EXPECT_TRUE(UISoulTowerDungeonPanel::IsEgoDungeonFinished(0, 0));
}

}  // namespace
}  // namespace ember
