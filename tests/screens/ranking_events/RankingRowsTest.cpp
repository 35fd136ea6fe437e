#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class RankingRowsTest : public UITest {
protected:
    UIRankingEventRankingSlot& Slot() {
        return *Show(R"(<Column><UIRankingEventRankingSlot name="row"/></Column>)")
                    ->GetComponentsInChildren<UIRankingEventRankingSlot>()
                    .front();
    }

    static bool IsActive(std::string_view name) { return Shown("row").FindDescendant(name)->ActiveSelf(); }
};

TEST_F(RankingRowsTest, AListRowIsNumberedByPositionAndASlotPastTheRowsHides) {
    const std::vector<UserRaidRankingData> rows = {RankingRows::Row("Ann", 900, 11, 3),
                                                   RankingRows::Row("Bob", 800, 12, 3)};
    UIRankingEventRankingSlot& slot = Slot();
    const RankingRows::RowAction sheet = [](const UserRaidRankingData&) { return [] {}; };
    const RankingRows::RowAction none = [](const UserRaidRankingData&) { return std::function<void()>(); };

    RankingRows::ShowRow(slot, 1, rows, sheet);
    EXPECT_TRUE(slot.GetNode().ActiveSelf());
    EXPECT_EQ(slot.Ranking(), 2);
    EXPECT_TRUE(IsActive("_buttonDetail"));

    RankingRows::ShowRow(slot, 0, rows, none);
    EXPECT_EQ(slot.Ranking(), 1);
    EXPECT_FALSE(IsActive("_buttonDetail")) << "a row with nothing to open offers no button";

    for (const int pastTheRows : {2, -1}) {
        slot.GetNode().SetActive(true);
        RankingRows::ShowRow(slot, pastTheRows, rows, sheet);
        EXPECT_FALSE(slot.GetNode().ActiveSelf()) << pastTheRows;
    }
}

}  // namespace
}  // namespace ember
