/*
 * Covers the popup that upgrades all eligible equipment to a chosen level in one run. Pieces are
 * given to the player, the popup is opened and a target may be picked; the tests then read the
 * estimate of pieces, stones and gold, or tap the button and read the resulting levels and counts.
 * The estimate and the run must agree on which pieces take part, so several tests set up pieces
 * that have to be passed over. One test calls the grouping of results directly, without a popup.
 */
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/equipment/UIAutoUpgradePopup.h"
#include "tables/GameVariables.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t SWORD = 10101;
constexpr int64_t HELM = 10201;
constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t STONE = GameVariables::UpgradeStoneItemId;

class UIAutoUpgradePopupTest : public UITest {
protected:
    UIAutoUpgradePopupTest() { UseShippedTables(); }

    int64_t Give(int64_t itemId, int upgrade = 0) {
        // The key returned names this one piece, so tests can tell apart several pieces of the
        // same item.
        return user.Equipment().AddEquipment(itemId, upgrade, LogSourceType::item_use)->DBKey;
    }

    int UpgradeOf(int64_t dbKey) const { return user.Equipment().GetEquipment(dbKey)->Upgrade; }

    // The popup opens with target 1 unless a test picks another, so a piece at +1 already counts
    // as finished.
    UIAutoUpgradePopup& Open() { return *PushPanel<UIAutoUpgradePopup>(); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIAutoUpgradePopupTest, TheEstimateCountsOnlyFreeUnlockedPiecesBelowTheTarget) {
    for (int i = 0; i < 3; ++i) {
        Give(SWORD);
    }
    // From here on come the pieces to be passed over: one locked, one worn and one that has
    // reached the target. The three free swords are what the estimate may count.
    user.Crafting().SetEquipmentLock(Give(SWORD), true);
    user.Equipment().EquipEquipment(Give(HELM));
    Give(HELM, 1);  // already at the target

    UIAutoUpgradePopup& popup = Open();

    EXPECT_EQ(popup.TargetUpgrade(), 1);
    EXPECT_EQ(WordsOf("UpgradeItemCnt"), "3 pieces will be upgraded.");
    EXPECT_EQ(popup.CostUpgradeStone(), 3);
    EXPECT_EQ(popup.CostGold(), 3 * EquipmentUpgradeRules::GetEquipmentUpgradeCost(SWORD));

    popup.OnSelectViewBtnClick(3);
    // The new target of 3 brings the helm at +1 back in. Three swords take three steps each and
    // the helm takes two, so 9 + 2 = 11 stones.
    EXPECT_EQ(popup.CostUpgradeStone(), 3 * 3 + 2);
}

TEST_F(UIAutoUpgradePopupTest, APieceThatDropsWhileThePopupIsOpenJoinsTheEstimate) {
    Give(SWORD);
    UIAutoUpgradePopup& popup = Open();
    popup.OnSelectViewBtnClick(2);
    ASSERT_EQ(WordsOf("UpgradeItemCnt"), "1 piece will be upgraded.");

    // The fight behind the popup goes on, and a piece drops.
    Give(HELM);
    // Giving the piece changes only the player's records, so the test raises the drop event
    // itself, as part of the drop it plays out.
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{.ItemId = HELM, .ItemCount = 1});
    Step();
    EXPECT_EQ(WordsOf("UpgradeItemCnt"), "2 pieces will be upgraded.");
    // Two pieces at level 0 need two steps each to reach +2, which is 4 stones. The chosen target
    // must outlast the refresh; falling back to 1 would give 2.
    EXPECT_EQ(popup.CostUpgradeStone(), 4);
    EXPECT_EQ(popup.TargetUpgrade(), 2);
}

TEST_F(UIAutoUpgradePopupTest, APieceSavedBelowLevelZeroIsNeitherCountedNorTouched) {
    const int64_t sword = Give(SWORD);
    const int64_t damaged = Give(HELM);
    // The level is written straight into the record, as a damaged save would hold it. Counted as a
    // normal piece it would add four steps from -3 to +1, and the estimate would be 5 stones
    // instead of 1.
    user.Equipment().GetEquipment(damaged)->Upgrade = -3;
    user.Items().SetItem(STONE, 100);
    user.Items().SetItem(GOLD, 1'000'000);

    UIAutoUpgradePopup& popup = Open();
    EXPECT_EQ(popup.CostUpgradeStone(), 1);
    Tap("AutoUpgradeBtn");

    EXPECT_EQ(UpgradeOf(sword), 1);
    EXPECT_EQ(UpgradeOf(damaged), -3);
    EXPECT_EQ(user.Items().GetItemCount(STONE), 99);
}

TEST_F(UIAutoUpgradePopupTest, TheHighestTargetOpensInViewOnceTheFightBehindLiftsTheLevelToIt) {
    // One level short, so the change below crosses the limit while the popup is already open.
    user.Character().SetUserLevel(999);
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); },
                          [&] { user.Character().SetUserLevel(1000); });
}

TEST_F(UIAutoUpgradePopupTest, TheChosenTargetIsTheTabShownChosen) {
    UIAutoUpgradePopup& popup = Open();
    popup.OnSelectViewBtnClick(4);
    for (const UITabButton* tab : popup.GetNode().GetComponentsInChildren<UITabButton>()) {
        // Every tab is checked, not just the chosen one, so a second tab left lit would fail as
        // well. The target picked is compared with the tab's place among its siblings.
        const bool isChosen = tab->GetNode().SiblingIndex() == 4;
        EXPECT_EQ(tab->TabOnObj->ActiveSelf(), isChosen) << tab->GetNode().SiblingIndex();
    }
}

TEST_F(UIAutoUpgradePopupTest, WithNoPieceToUpgradeARunSaysSo) {
    // The sword already stands at the default target, so the run has no piece to work on.
    Give(SWORD, 1);
    Open();
    Tap("AutoUpgradeBtn");
    EXPECT_TRUE(IsTextShown("You have no equipment to upgrade."));
}

TEST_F(UIAutoUpgradePopupTest, ShortOfTheEstimateNothingIsUpgraded) {
    const int64_t sword = Give(SWORD);
    // One stone covers the sword's single step to +1, so it is the gold that falls short. The
    // stone must still be there afterwards, as nothing may be paid for a run that does not start.
    user.Items().SetItem(STONE, 1);
    Open();
    Tap("AutoUpgradeBtn");

    EXPECT_TRUE(IsTextShown("Not enough gold or upgrade stones to upgrade them all."));
    EXPECT_EQ(UpgradeOf(sword), 0);
    EXPECT_EQ(user.Items().GetItemCount(STONE), 1);
}

TEST_F(UIAutoUpgradePopupTest, ARunRaisesEveryPieceAndListsTheLevelsPassedHighestFirst) {
    const int64_t first = Give(SWORD);
    const int64_t second = Give(HELM, 1);
    user.Items().SetItem(STONE, 100);
    user.Items().SetItem(GOLD, 1'000'000);
    UIAutoUpgradePopup& popup = Open();
    popup.OnSelectViewBtnClick(3);
    Tap("AutoUpgradeBtn");

    // Below the safe level every step succeeds.
    EXPECT_EQ(UpgradeOf(first), 3);
    EXPECT_EQ(UpgradeOf(second), 3);
    // Each level passed is counted per piece. The sword passes +1, +2 and +3 while the helm,
    // starting at +1, passes +2 and +3, so +3 and +2 count two and +1 counts one.
    EXPECT_EQ(WordsOf("AutoUpgradingText"), "+3: 2\n+2: 2\n+1: 1");
    EXPECT_TRUE(IsTextShown("The upgrade is done."));
    EXPECT_EQ(WordsOf("UpgradeItemCnt"), "0 pieces will be upgraded.");
}

TEST_F(UIAutoUpgradePopupTest, TheResultsGroupByItemAndLevelInTheOrderFirstSeen) {
    // The last number of each entry is the level it is grouped by. The helm has 2, 2 and 1, which
    // gives two groups with level 2 holding two entries.
    const std::vector<SummonData> results{{SummonItemType::ITEM, HELM, 0, 1, 2},
                                          {SummonItemType::ITEM, SWORD, 0, 1, 3},
                                          {SummonItemType::ITEM, HELM, 0, 1, 2},
                                          {SummonItemType::ITEM, HELM, 0, 1, 1}};
    const auto counts = UIAutoUpgradePopup::CreateManufactureCountMap(results);

    // The order is that of first appearance and not of the numbers: sorted by id the sword would
    // come first, and sorted by level 1 would precede 2.
    EXPECT_EQ(counts.Keys(), (std::vector<int64_t>{HELM, SWORD}));
    EXPECT_EQ(counts.At(HELM).Keys(), (std::vector<int>{2, 1}));
    EXPECT_EQ(counts.At(HELM).At(2), 2);
}

}  // namespace
}  // namespace ember
