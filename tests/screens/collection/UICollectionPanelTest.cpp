/*
 * Checks the collection book: which levels of an item can be registered, what registering pays,
 * and how the open panel follows changes made elsewhere. Tests change the state through the user's
 * rules, such as Equipment() and Collection(), and then read the panel's sorted list, its texts or
 * the panel stack. Open pushes the panel on the weapon tab. Where a change happens behind an open
 * panel, the tests usually step a frame before they read it. One test replaces whole tables to
 * reach totals that need digit grouping.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "core/options/OptionType.h"
#include "core/save/SecuredPrefs.h"
#include "engine/base/Format.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/collection/UICollectionPanel.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t SWORD = 10101;
constexpr int64_t HELD_SWORD = 10102;
// The item in which registering pays; the tests read its count to see what was paid.
constexpr int64_t GEM = GameVariables::BlueGemItemId;

class UICollectionPanelTest : public UITest {
protected:
    UICollectionPanelTest() {
        SecuredPrefs::Init();
        UseShippedTables();
    }

    // Starts on the weapon tab, where both swords are listed. The reference is good while the
    // panel stays open.
    UICollectionPanel& Open() {
        Ref<UICollectionPanel> panel = PushPanel<UICollectionPanel>();
        panel->SetUI(ItemType::WEAPON, true);
        return *panel;
    }

    // Looks in the list after the panel has filtered and sorted it, so an item hidden by the
    // switch counts as not listed.
    bool Lists(const UICollectionPanel& panel, int64_t itemId) const {
        return std::ranges::any_of(panel.SortedDataList(),
                                   [&](const auto* row) { return row->ItemId == itemId; });
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UICollectionPanelTest, APieceThatReachedALevelOpensThatLevelAndThoseBelow) {
    // Records the highest level reached without adding a piece: the book goes by the record, not
    // by what the player holds now.
    user.Equipment().UpdateMaxEquipmentUpgradeValue(SWORD, 7);
    UICollectionPanel& panel = Open();

    // The registrable item sorts first.
    ASSERT_FALSE(panel.SortedDataList().empty());
    EXPECT_EQ(panel.SortedDataList().front()->ItemId, SWORD);

    panel.ReceiveRewardAllBtnClick();
    const CollectionRules& collection = user.Collection();
    // Level 7 opens 0, 4, 5, 6 and 7. The gauge below must then read 5, which shows that no
    // further level was counted.
    for (const int level : {0, 4, 5, 6, 7}) {
        EXPECT_TRUE(collection.IsRegisteredCollection(SWORD, level)) << level;
    }
    for (const int level : {8, 9, 10}) {
        EXPECT_FALSE(collection.IsRegisteredCollection(SWORD, level)) << level;
    }
    // Adds up the rewards of the five levels. The user began with no gems, so the count held must
    // equal this sum.
    Decimal paid;
    for (const int level : {0, 4, 5, 6, 7}) {
        paid += collection.GetCollectionReward(SWORD, level);
    }
    EXPECT_EQ(user.Items().GetItemCount(GEM), paid);
    EXPECT_EQ(WordsOf("GaugeText"), Format("5/{0}", CollectionRules::GetTotalCollectionCount()));
}

TEST_F(UICollectionPanelTest, TheGaugeGroupsTheCollectionsDoneAndInAll) {
    // Starts the added ids at nine million, to keep them apart from the ids in the loaded tables.
    constexpr int64_t FIRST_EXTRA_ID = 9000000;
    constexpr int EXTRA_ROWS = 200;
    // ReplaceRows takes a full set of rows, so the loaded ones are copied first and the extras are
    // added to the copy.
    Table<CollectionInfoData> rows;
    for (const auto& [id, row] : TableManager::CollectionInfoTable()) {
        rows.Add(id, row);
    }
    Table<ItemInfoData> items;
    for (const auto& [id, row] : TableManager::ItemInfoTable()) {
        items.Add(id, row);
    }
    // Each added collection row gets an item row with the same id, so that the book can find the
    // type of every item it counts.
    for (int64_t id = FIRST_EXTRA_ID; id < FIRST_EXTRA_ID + EXTRA_ROWS; ++id) {
        CollectionInfoData extra;
        extra.ItemId = id;
        extra.Show = true;
        rows.Add(id, extra);
        ItemInfoData item;
        item.Id = id;
        item.Type = ItemType::WEAPON;
        items.Add(id, item);
    }
    ReplaceRows(TableManager::CollectionInfoTable(), rows);
    ReplaceRows(TableManager::ItemInfoTable(), items);
    const int total = CollectionRules::GetTotalCollectionCount();
    // Below a thousand, N0 writes no separator, 999 against 1,000, and the check of the gauge
    // would prove nothing about grouping.
    ASSERT_GE(total, 1000);
    Open();
    EXPECT_EQ(WordsOf("GaugeText"), Format("0/{0:N0}", total));
}

TEST_F(UICollectionPanelTest, RegisterAllWithNothingOpenSaysSoAndPaysNothing) {
    Open().ReceiveRewardAllBtnClick();

    EXPECT_TRUE(IsTextShown("There is nothing to register."));
    EXPECT_EQ(user.Items().GetItemCount(GEM), 0);
    Shown("EmptyCollectionText");
}

TEST_F(UICollectionPanelTest, TheHideSwitchIsKeptAndTakesAwayOnlyFinishedItems) {
    // The highest level opens all of the sword's levels, so a single register-all finishes the
    // item.
    user.Equipment().UpdateMaxEquipmentUpgradeValue(SWORD, GameVariables::MaxCollectionUpgradeLevel);
    UICollectionPanel& panel = Open();
    panel.OnHideCompleteItemBtnClick(true);
    EXPECT_TRUE(UICollectionPanel::IsCollectionHided());
    // The switch is on, but the sword stays listed while its levels are open and not yet
    // registered.
    EXPECT_TRUE(Lists(panel, SWORD));

    panel.ReceiveRewardAllBtnClick();
    // Registering alone must drop the finished item from the open list; the switch is not touched
    // again.
    EXPECT_FALSE(Lists(panel, SWORD));

    panel.OnHideCompleteItemBtnClick(false);
    EXPECT_TRUE(Lists(panel, SWORD));
}

TEST_F(UICollectionPanelTest, APieceThatDropsWhileTheBookIsOpenOpensItsFirstLevelAtOnce) {
    UICollectionPanel& panel = Open();
    // Makes sure that the held sword is not first already, or the check at the end would pass
    // without the drop.
    ASSERT_NE(panel.SortedDataList().front()->ItemId, HELD_SWORD);

    // Adding the piece changes the state and the event announces the drop, in the order of a real
    // one: the piece is there when listeners look.
    user.Equipment().AddEquipment(HELD_SWORD, 0, LogSourceType::item_use);
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{HELD_SWORD, 1});
    Step();
    EXPECT_EQ(panel.SortedDataList().front()->ItemId, HELD_SWORD);
}

TEST_F(UICollectionPanelTest, TheOpenBookShowsWhatAFreshOpeningWouldAfterAnyChange) {
    // A change with a name, which SCOPED_TRACE prints when a check inside the loop fails.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a piece drops in the fight behind it",
         [&] {
             user.Equipment().AddEquipment(HELD_SWORD, 0, LogSourceType::item_use);
             UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{HELD_SWORD, 1});
         }},
        // The piece that dropped has left a red dot on its tab.
        {"the red dots are switched off",
         [&] { user.Services().SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 0); }},
        {"a level is registered elsewhere",
         [&] {
             // The two reward values are filled by AddCollection and not used here. With
             // invokeEvent false the call is asked to raise no event, so the open book has to
             // notice the change by other means.
             int64_t rewardId = 0;
             Decimal rewardCount;
             user.Collection().AddCollection(HELD_SWORD, 0, /*invokeEvent=*/false, rewardId, rewardCount);
         }},
    };
    // The changes build on one another, as nothing is undone between rounds: the last one
    // registers level 0 of the sword that the first one dropped. Keep their order.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); }, change.make);
    }
}

TEST_F(UICollectionPanelTest, TheChosenTabAndTheListsPlaceOutlastAChange) {
    UICollectionPanel& panel = Open();
    panel.OnTabBtnClick(1);
    Step();
    const ItemType chosen = panel.CurItemType();
    ASSERT_NE(chosen, ItemType::WEAPON);
    ScrollView& list =
        Ref(panel.GetNode().FindDescendant("SlotListView")->GetComponent<UIReuseScrollView>())->ScrollRect();
    // Scrolls to the far end, so that a rebuilt list jumping back to its start would show in the
    // position.
    list.SetVerticalNormalizedPosition(0);
    Step();
    const Vector2 place = list.ContentPosition();
    // If the list were too short to scroll, its place would be zero before and after, and the test
    // would show nothing.
    ASSERT_NE(place, Vector2::Zero());

    // A weapon is added while another tab is open; the panel must neither return to weapons nor
    // move the list.
    user.Equipment().AddEquipment(HELD_SWORD, 0, LogSourceType::item_use);
    Step();
    EXPECT_EQ(panel.CurItemType(), chosen);
    EXPECT_EQ(list.ContentPosition(), place);
}

TEST_F(UICollectionPanelTest, HoldingACellOpenedFromAPieceShowsTheHeldItemAndBackReturnsThroughBoth) {
    // The key of this one piece, which the info popup needs; two pieces of the same item share an
    // ItemId but not a key.
    const int64_t piece = user.Equipment().AddEquipment(SWORD, 3, LogSourceType::item_use)->DBKey;
    Ref<UIEquipmentInfoPopup> info = PushPanel<UIEquipmentInfoPopup>();
    info->SetUI(EquipmentOwnerType::PLAYER, piece, {});
    Step();
    info->OnCollectionBtnClick();
    Step();
    const Ref<UICollectionPanel> collection = UIManagedPanel::Get<UICollectionPanel>();
    auto& stack = UIPanelStackManager::Instance();
    ASSERT_EQ(stack.GetLastPanel(), collection.Get());

    // Sends the event of a held cell directly, for an item other than the piece in the first
    // popup.
    UIEventManager::Call(UIEventType::EVENT_SHOW_COLLECTION_EQUIPMENT_INFO,
                         ShowCollectionEquipmentInfo{.ItemId = HELD_SWORD, .Upgrade = 7});
    Step();
    UIManagedPanel* held = stack.GetLastPanel();
    // The stack now holds two info popups. Reusing the first for the held item would lose the
    // piece that the player came from.
    ASSERT_NE(held, info.Get());
    EXPECT_NE(dynamic_cast<UIEquipmentInfoPopup*>(held), nullptr);
    EXPECT_TRUE(stack.Contains(*collection));
    EXPECT_TRUE(stack.Contains(*info));

    // Each press takes off one panel: the held item's popup first, which uncovers the book, then
    // the book, which uncovers the first popup.
    PressBack();
    EXPECT_EQ(stack.GetLastPanel(), collection.Get());
    PressBack();
    EXPECT_EQ(stack.GetLastPanel(), info.Get());
    EXPECT_TRUE(info->GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
