/*
 * Checks the order in which hot times are listed and that a server notice stops being offered once
 * it has been saved as shown.
 */
#include <limits>

#include "core/save/SecuredPrefs.h"
#include "player/rules/server_data/ServerDataRules.h"
#include "tables/shared/HotTimeRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

class ServerDataRulesTest : public PlayerTest {
protected:
    ServerDataRules& server = state.ServerData();
};

TEST_F(ServerDataRulesTest, HotTimesSortByPriorityThenLaterStartThenEarlierEnd) {
    // The table's lowest priority comes last, however far down it lies.
    constexpr int LOWEST = std::numeric_limits<int>::min();
    // The end hours all differ, so they identify the rows. The start at 23 still comes after the
    // rows of priority 3, because priority decides first.
    const std::vector<std::array<int, 3>> sorted = {
        {3, 20, 22}, {3, 12, 14}, {3, 12, 18}, {1, 23, 24}, {LOWEST, 5, 7}};
    // Rows go in backwards, so a sort that did nothing would fail.
    for (const auto& [priority, start, end] : sorted | std::views::reverse) {
        vantel::HotTime row;
        row.priority = priority;
        row.startTimeHour = start;
        row.endTimeHour = end;
        server.SetHottimeData(row);
    }

    server.SortHottime();
    for (size_t index = 0; index < sorted.size(); ++index) {
        EXPECT_EQ(server.HottimeDataList().at(index).EndTimeHour, sorted[index][2]);
    }
}

TEST_F(ServerDataRulesTest, EachNoticeIsOfferedUntilItHasBeenShown) {
    SecuredPrefs::Init();
    server.SetServerEventNoticeUrl("first");
    EXPECT_EQ(server.GetServerEventNoticeUrl(), "first");

    // Saving twice must not undo the mark: "first" stays withheld when the server sends it again,
    // while "second" is offered.
    server.SaveServerEventNoticeUrl();
    server.SaveServerEventNoticeUrl();
    server.SetServerEventNoticeUrl("first");
    EXPECT_EQ(server.GetServerEventNoticeUrl(), "");

    server.SetServerEventNoticeUrl("second");
    EXPECT_EQ(server.GetServerEventNoticeUrl(), "second");
}

}  // namespace
}  // namespace ember
