/*
 * Fills a record set by hand with counts below, at and above zero, then checks that the report
 * holds just the negative ones, items ahead of dolls, with kind, id and count.
 */
#include "player/records/NegativeCounts.h"
#include "player/records/PlayerRecords.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using NegativeCountsTest = EngineTest;

TEST_F(NegativeCountsTest, NamesEachCountBelowZeroAndNoneAtZero) {
    PlayerRecords records;
    records.itemMap[10001].Count = Decimal(-3);
    records.itemMap[10002].Count = Decimal(0);
    records.dollMap[7].Count = -1;
    records.phantomGroupData.PhantomMap[4].Count = 2;

    EXPECT_THAT(FindNegativeCounts(records), testing::ElementsAre("item 10001: -3", "doll 7: -1"));
}

}  // namespace
}  // namespace ember
