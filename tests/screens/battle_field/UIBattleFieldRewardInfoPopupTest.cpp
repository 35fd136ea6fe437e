/*
 * Checks the popup that lists battle field rewards by place: the wording of its ranges, a boss's
 * title and warning, the fallback for a reward group that is too large, and the change to the
 * event's table while the popup is open. The fixture puts small tables in place of the shipped
 * reward and event tables. The tests open the popup on a monster made by `Monster`, let the scene
 * step, and then read the active rows back through `ShownRanges` and `ShownItems`. The event test
 * also sets the server clock, which has to happen before the popup opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeManager.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/UIShockTroopRewardInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

using Player::BattleField;

// Rows of the shipped monster table: a plain monster and a boss.
constexpr int PLAIN_MONSTER = 0;
constexpr int BOSS_MONSTER = 3;
/// The battle field's event, which pays from its own reward table, begins two seconds after `BEFORE_EVENT`.
constexpr const char* EVENT =
    R"({"isEventActivate": true, "startEventTime": "2030-03-10T12:00:02", "endEventTime": "2030-03-11T12:00:00"})";
const DateTime BEFORE_EVENT(2030, 3, 10, 12, 0, 0);
// Counted from `BEFORE_EVENT` this reaches 12:00:03, one second after the event's start at
// 12:00:02 and long before its end at noon the next day.
constexpr double PAST_THE_EVENTS_START = 3;

// Builds the cached monster that a popup opens on. The row serves as the monster's id, and
// `rewardGroup` counts from 0, so the last group that exists is the table's size less one.
std::shared_ptr<BattleField::BattleFieldMonsterCache> Monster(int row, int rewardGroup = 0) {
    vantel::BattleFieldMonsterDto dto;
    dto.monsterId = row;
    dto.rewardGroupId = rewardGroup;
    return BattleField::BattleFieldMonsterCache::Of(dto, std::nullopt);
}

/// The reward table over ranges of places 0, 1-2, 4-5 and 10 on.
class UIBattleFieldRewardInfoPopupTest : public PanelSessionTest<UIBattleFieldRewardInfoPopup> {
protected:
    // Places in the tables count from 0 and both ends of a range belong to it; a `rangeEnd` of -1
    // leaves the range open. Place 3 and places 6 to 9 lie in no range on purpose, so the rows
    // can't be taken for a plain count.
    UIBattleFieldRewardInfoPopupTest()
        : PanelSessionTest({{"battleFieldRewardByRankData",
                             R"([{"rangeStart": 0, "rangeEnd": 0}, {"rangeStart": 1, "rangeEnd": 2},
                                 {"rangeStart": 4, "rangeEnd": 5}, {"rangeStart": 10, "rangeEnd": -1}])"},
                            {"battleFieldEventData", EVENT},
                            // Every place of the event pays the first bundle, to its troop too.
                            {"battleFieldEventRewardData",
                             R"([{"rewardId": 0, "mailBundleId": 0, "shockTroopMailBundleId": 0}])"}}) {
        // Runs in the body because the base must first have been built with the tables: the call
        // takes a pointer to the rows of the shared mail bundle table.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
    }

    /// The items that each shown row lists, row by row.
    static std::vector<std::vector<int64_t>> ShownItems() {
        std::vector<std::vector<int64_t>> items;
        for (UIBattleFieldRewardInfoPopupSlot* row :
             Node::FindComponents<UIBattleFieldRewardInfoPopupSlot>()) {
            // A row counts when it and all its parents are active, so rows that exist but are not
            // on screen stay out of the comparison.
            if (!row->GetNode().ActiveInHierarchy()) {
                continue;
            }
            // The row's list is added before its slots are looked at, so a row without items still
            // gives an empty list and the indexes keep matching the rows.
            std::vector<int64_t>& shown = items.emplace_back();
            for (const Ref<UIItemSlot>& slot : row->ItemSlotList) {
                if (slot->GetNode().ActiveInHierarchy()) {
                    shown.push_back(slot->ItemId());
                }
            }
        }
        return items;
    }

    static std::vector<std::string> ShownRanges() {
        std::vector<std::string> ranges;
        for (UIBattleFieldRewardInfoPopupSlot* row :
             Node::FindComponents<UIBattleFieldRewardInfoPopupSlot>()) {
            if (row->GetNode().ActiveInHierarchy()) {
                ranges.push_back(row->RankingText->GetText());
            }
        }
        return ranges;
    }
};

TEST_F(UIBattleFieldRewardInfoPopupTest, EachRangeReadsFromOneAndAnOpenRangeReadsAsTheRest) {
    Popup().Open(Monster(PLAIN_MONSTER));
    Step();
    // Each end is shown one higher than stored: 0 to 0 reads as "Rank 1", 1 to 2 as "Rank 2~3", 4
    // to 5 as "Rank 5~6". The range from 10 to -1 has no last place to name and reads as "Others".
    EXPECT_EQ(ShownRanges(), (std::vector<std::string>{"Rank 1", "Rank 2~3", "Rank 5~6", "Others"}));
    EXPECT_EQ(TextOf("titleText"), "Rewards");
    EXPECT_FALSE(IsShown("_goWarningText"));
}

TEST_F(UIBattleFieldRewardInfoPopupTest, ABossHasItsOwnTitleAndWarningWhichASeasonTableClears) {
    Popup().Open(Monster(BOSS_MONSTER));
    Step();
    EXPECT_EQ(TextOf("titleText"), "Shock Troop Rewards");
    EXPECT_TRUE(IsShown("_goWarningText"));

    // The popup is opened again without being closed, so the title, the warning and the rows of
    // the boss must all be replaced by this second opening.
    Popup().Open(LabyrinthRankingType::Coin);
    Step();
    EXPECT_EQ(TextOf("titleText"), "Rewards");
    EXPECT_FALSE(IsShown("_goWarningText"));
    EXPECT_EQ(ShownRanges().size(), SharedData().demonTownLabyrinthRewardByCoinRankData.size())
        << "no row of the monster's table is left over";
}

TEST_F(UIBattleFieldRewardInfoPopupTest, AGroupPastTheEndOfItsTableShowsTheLastGroupAsTheServerPaysIt) {
    const int lastGroup = static_cast<int>(SharedData().battleFieldRewardGroupData.size()) - 1;
    Popup().Open(Monster(PLAIN_MONSTER, lastGroup));
    Step();
    const std::vector<std::vector<int64_t>> last = ShownItems();
    // Without these two checks an empty popup would pass, since two empty lists compare equal
    // below.
    ASSERT_FALSE(last.empty());
    ASSERT_FALSE(last.front().empty());

    // With three groups, `lastGroup` is 2 and this asks for group 7, which has no row; the items
    // must match those of group 2.
    Popup().Open(Monster(PLAIN_MONSTER, lastGroup + 5));
    Step();
    EXPECT_EQ(ShownItems(), last);
}

// A monster's rewards open as the event begins turn to the event's table by themselves, as a fresh opening
// shows them: a boss's in the shock troop popup alike.
TEST_F(UIBattleFieldRewardInfoPopupTest, AMonstersRewardsOpenAsTheEventBeginsTurnToTheEventsTable) {
    const auto openOn = [](int monster) {
        // The monster is captured by value because the returned function is called after `openOn`
        // has returned, when a reference to its parameter would dangle.
        return [monster]() -> UIManagedPanel& {
            if (monster == BOSS_MONSTER) {
                UIShockTroopRewardInfoPopup::Open(Monster(monster));
                return *UIManagedPanel::Get<UIShockTroopRewardInfoPopup>();
            }
            Popup().Open(Monster(monster));
            return Popup();
        };
    };
    const auto waitForTheEvent = [this] { StepSeconds(PAST_THE_EVENTS_START); };
    for (const int monster : {PLAIN_MONSTER, BOSS_MONSTER}) {
        // The wait of the turn before has moved the clock past the event's start. Without setting
        // it back, the boss's popup would open with the event already running and there would be
        // no change to follow.
        TimeManager::SetServerTickByDateTime(BEFORE_EVENT);
        ExpectFollowsTheState(openOn(monster), waitForTheEvent);
    }
}

}  // namespace
}  // namespace ember
