/*
 * Exercises the reward popups for an ordinary monster, a boss and the shock troop season over
 * small tables loaded by the fixture. A rank range leads to a reward, the reward to mail bundles
 * for the player and the troop, and a bundle to the item slots counted in each row. The
 * constructor hands the tables to its base and then builds the mail bundle cache from them, so
 * both are ready before a popup opens. The last test also moves the server clock, because the
 * running event decides which reward table applies.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/battle_field/UIShockTroopRewardInfoPopup.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "screens/world_battle_field/UIWorldBattleFieldRewardInfoPopup.h"
#include "screens/world_battle_field/UIWorldBattleFieldShockTroopRewardInfoPopup.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

using Player::WorldBattleField;

/// The world's event, which pays from its own reward table, begins two seconds after `BEFORE_EVENT`.
constexpr const char* EVENT =
    R"({"isEventActivate": true, "startEventTime": "2030-03-10T12:00:02", "endEventTime": "2030-03-11T12:00:00"})";
const DateTime BEFORE_EVENT(2030, 3, 10, 12, 0, 0);
// One second more than needed: from 12:00:00 this reaches 12:00:03, while the event begins at
// 12:00:02.
constexpr double PAST_THE_EVENTS_START = 3;

/// The reward tables of the world's monsters and of the shock troops' season, over two ranges each.
class WorldBattleFieldRewardInfoPopupsTest : public PanelSessionTest<UIWorldBattleFieldRewardInfoPopup> {
protected:
    // Ranges count from 0 and include both ends, so 1 to 4 is shown as "Rank 2~5", and an end of
    // -1 leaves the range open. The reward ids are matched to the ranges by position: the second
    // range takes reward 1, whose bundle 3 is a group of two items. A troop bundle of -1 means
    // that the troop gets nothing.
    WorldBattleFieldRewardInfoPopupsTest()
        : PanelSessionTest({
              {"worldBattleFieldMonsterData", R"([{"id": 0, "grade": 1, "monsterId": 810},
                                                  {"id": 1, "grade": 3, "monsterId": 850}])"},
              {"worldBattleFieldRewardByRankData", R"([
                  {"id": 0, "rangeStart": 0, "rangeEnd": 0, "rewardPoint": 30},
                  {"id": 1, "rangeStart": 1, "rangeEnd": 4, "rewardPoint": 5},
                  {"id": 2, "rangeStart": 5, "rangeEnd": 9, "rewardPoint": 2},
                  {"id": 3, "rangeStart": 10, "rangeEnd": -1, "rewardPoint": 1}])"},
              // The third reward lies off its table and reads its last row, as the server pays it; the fourth
              // range has none and shows no items.
              {"worldBattleFieldRewardGroupData", R"([{"groupId": 0, "rewardIds": [0, 1, 2]}])"},
              {"battleFieldRewardData", R"([{"rewardId": 0, "mailBundleId": 1, "shockTroopMailBundleId": 0},
                                            {"rewardId": 1, "mailBundleId": 3, "shockTroopMailBundleId": -1}])"},
              {"worldBattleFieldRewardByGroupShockTroopRankData",
               R"([{"id": 0, "rangeStart": 0, "rangeEnd": 4, "mailBundleIds": [1], "shockTroopMailBundleId": -1}])"},
              {"worldBattleFieldEventData", EVENT},
              // Every place of the event pays the third bundle, to its troop too.
              {"battleFieldEventRewardData",
               R"([{"rewardId": 0, "mailBundleId": 2, "shockTroopMailBundleId": 2}])"},
              {"mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\":100,\"itemCount\":1}"},
                                    {"id": 1, "bundle": "{\"itemId\":101,\"itemCount\":30}"},
                                    {"id": 2, "bundle": "{\"itemId\":101,\"itemCount\":90}"},
                                    {"id": 3, "isGroup": true, "bundleGroup":
                                     "[{\"itemId\":100,\"itemCount\":5},{\"itemId\":101,\"itemCount\":2}]"}])"},
          }) {
        // The rows exist only once the base has loaded the tables, so this belongs in the body and
        // not earlier.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
    }

    // The kind is the id of a row in the fixture's monster table, not that table's monsterId
    // column: 0 is the grade 1 monster and 1 the grade 3 boss. The entry is returned for the
    // popup's Open and does not touch the current monster.
    static std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> Monster(int kind) {
        vantel::WorldBattleFieldMonsterDto monster;
        monster.monsterId = kind;
        return WorldBattleField::WorldBattleFieldMonsterCache::Of(monster, std::nullopt);
    }

    // The slot type alone selects the rows, as they are searched for in the whole scene.
    // ActiveSelf asks about the row's own switch and not its parents', so a row left switched on
    // counts even under a hidden parent.
    template <class Slot>
    static std::vector<Node*> ShownRows(UIManagedPanel& /*panel*/) {
        std::vector<Node*> rows;
        for (Slot* row : Node::FindComponents<Slot>()) {
            if (row->GetNode().ActiveSelf()) {
                rows.push_back(&row->GetNode());
            }
        }
        return rows;
    }

    // Counts only the slots switched on, since a row may hold more slots than its bundle has
    // items. The row must have a "rewards" descendant.
    static int ShownItems(const Node& row) {
        int shown = 0;
        for (const Node* slot : row.FindDescendant("rewards")->Children()) {
            shown += slot->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    // Searches below one node, because rows repeat the same child names and a search of the whole
    // panel could not tell them apart. The name must exist there and carry a Text.
    static std::string TextOf(const Node& row, const std::string& name) {
        return row.FindDescendant(name)->GetComponent<Text>()->GetText();
    }
};

TEST_F(WorldBattleFieldRewardInfoPopupsTest,
       AMonsterShowsEachRangesPointsAndANonBossWarningOpensWithAnEmptyLine) {
    UIWorldBattleFieldRewardInfoPopup& popup = *UIManagedPanel::Get<UIWorldBattleFieldRewardInfoPopup>();
    popup.Open(Monster(0));
    StepSeconds(0.2);
    // Kept as a reference so that the check after the second Open reads the new text of the same
    // label.
    const Text& warning = *popup.GetNode().FindDescendant("_textWarning")->GetComponent<Text>();
    EXPECT_EQ(warning.GetText().front(), '\n');
    EXPECT_EQ(TextOf(popup.GetNode(), "titleText"), "Rewards");
    const std::vector<Node*> rows = ShownRows<UIWorldBattleFieldRewardInfoPopupSlot>(popup);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(TextOf(*rows[0], "_textPoint"), "+30");
    EXPECT_EQ(TextOf(*rows[0], "_textRank"), "Rank 1");
    EXPECT_EQ(TextOf(*rows[1], "_textRank"), "Rank 2~5");
    EXPECT_EQ(TextOf(*rows[3], "_textRank"), "Others");
    // Reward 0 pays bundle 1 with one item and reward 1 pays bundle 3 with two. Reward 2 has no
    // row and falls back to that of reward 1, which makes two again, and the fourth range has no
    // reward id.
    EXPECT_EQ(ShownItems(*rows[0]), 1);
    EXPECT_EQ(ShownItems(*rows[1]), 2);
    EXPECT_EQ(ShownItems(*rows[2]), 2);
    EXPECT_EQ(ShownItems(*rows[3]), 0);

    // The popup is opened again without being closed and no time is stepped, so the title and the
    // warning have to change within Open itself.
    popup.Open(Monster(1));
    EXPECT_EQ(TextOf(popup.GetNode(), "titleText"), "Shock Troop Rewards");
    EXPECT_NE(warning.GetText().front(), '\n');
}

TEST_F(WorldBattleFieldRewardInfoPopupsTest,
       ARangeThatPaysTheTroopNothingShowsTheEmptyMarkAndTheNextShowsItsList) {
    UIWorldBattleFieldShockTroopRewardInfoPopup& popup =
        *UIManagedPanel::Get<UIWorldBattleFieldShockTroopRewardInfoPopup>();
    popup.Open(Monster(1));
    StepSeconds(0.2);
    const std::vector<Node*> rows = ShownRows<UIWorldBattleFieldShockTroopRewardInfoPopupSlot>(popup);
    ASSERT_EQ(rows.size(), 4u);
    // Reward 0 names troop bundle 0, which is a real bundle, the first of the table; only the -1
    // of reward 1 means none. Treating 0 as empty would break this row.
    EXPECT_TRUE(rows[0]->FindDescendant("GoDivisionItemSlotList")->ActiveSelf());
    EXPECT_FALSE(rows[0]->FindDescendant("GoEmpty")->ActiveSelf());
    EXPECT_FALSE(rows[1]->FindDescendant("GoDivisionItemSlotList")->ActiveSelf());
    EXPECT_TRUE(rows[1]->FindDescendant("GoEmpty")->ActiveSelf());
    EXPECT_EQ(TextOf(*rows[1], "_textPoint"), "+5");
    // The empty mark concerns the troop's share only: the player's own two items from bundle 3
    // stay in the same row.
    EXPECT_EQ(ShownItems(*rows[1]), 2);
}

TEST_F(WorldBattleFieldRewardInfoPopupsTest, AListShowsTheBundleAtEachEndOfTheTableAndNoneBeyondIt) {
    const std::vector<vantel::MailBundleDto> first = RewardRangeRows::ShownEntries(0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front().itemId, 100);
    // With four bundles the last index is 3, the group bundle, and 4 is the first index past the
    // end.
    const int last = static_cast<int>(SharedData().mailBundleData.size()) - 1;
    EXPECT_EQ(RewardRangeRows::ShownEntries(last).size(), 2u) << "a group bundle shows all it holds";
    for (const int beyond : {last + 1, RewardRangeRows::NO_BUNDLE}) {
        EXPECT_TRUE(RewardRangeRows::ShownEntries(beyond).empty()) << beyond;
    }
}

TEST_F(WorldBattleFieldRewardInfoPopupsTest, TheTroopSeasonTableHidesTheWarningThatABossShows) {
    // The static Open brings the popup up by ranking type, with no monster involved, and the
    // instance is fetched afterwards for the checks.
    UIShockTroopRewardInfoPopup::Open(WorldBattleFieldRankingType::ShockTroop);
    StepSeconds(0.2);
    UIShockTroopRewardInfoPopup& popup = *UIManagedPanel::Get<UIShockTroopRewardInfoPopup>();
    EXPECT_FALSE(popup.GetNode().FindDescendant("_goWarningText")->ActiveSelf());
    const std::vector<Node*> rows = ShownRows<UIShockTroopRewardInfoPopupSlot>(popup);
    ASSERT_EQ(rows.size(), 1u);
    // The season table has the single range 0 to 4, shown counted from 1, and its troop bundle of
    // -1 gives the empty mark.
    EXPECT_EQ(TextOf(*rows[0], "RankingText"), "Rank 1~5");
    EXPECT_TRUE(rows[0]->FindDescendant("GoEmpty")->ActiveSelf());
}

// A world monster's rewards open as the event begins turn to the event's table by themselves, as a fresh
// opening shows them, in the boss's popup alike.
TEST_F(WorldBattleFieldRewardInfoPopupsTest, AMonstersRewardsOpenAsTheEventBeginsTurnToTheEventsTable) {
    const auto waitForTheEvent = [this] { StepSeconds(PAST_THE_EVENTS_START); };
    // The clock is set before the popup opens, so that it starts on the ordinary table with the
    // event two seconds away.
    TimeManager::SetServerTickByDateTime(BEFORE_EVENT);
    // The popup is passed as a function that opens it, so that the waiting popup can be held
    // against a fresh opening. The return type is written out because a lambda would otherwise
    // return the popup by value.
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            UIWorldBattleFieldRewardInfoPopup& popup =
                *UIManagedPanel::Get<UIWorldBattleFieldRewardInfoPopup>();
            popup.Open(Monster(0));
            return popup;
        },
        waitForTheEvent);
    // The first check has left the clock past the event's start; without setting it back, the
    // boss's popup would open on the event's table and have no change to follow.
    TimeManager::SetServerTickByDateTime(BEFORE_EVENT);
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            UIWorldBattleFieldShockTroopRewardInfoPopup& popup =
                *UIManagedPanel::Get<UIWorldBattleFieldShockTroopRewardInfoPopup>();
            popup.Open(Monster(1));
            return popup;
        },
        waitForTheEvent);
}

}  // namespace
}  // namespace ember
