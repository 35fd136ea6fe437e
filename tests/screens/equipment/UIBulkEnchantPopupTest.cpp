/*
 * Covers the popup that enchants a chosen set of pieces pass by pass: which pieces it lists, how
 * filter and target narrow the list, how pieces are picked, and what a pass pays and raises. Tests
 * give pieces, stones and gold, open the popup through its own opener, fill the chosen row and tap
 * the upgrade button, then let a second go by, because a pass runs over time. Filter type and
 * safe-once mode are reached through static calls, so they do not belong to one open popup. The
 * list and the stone count also have to follow drops while the popup stays open.
 */
#include "core/save/SecuredPrefs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "screens/equipment/UIBulkEnchantFilterView.h"
#include "screens/equipment/UIBulkEnchantPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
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
constexpr int64_t MYTH_SWORD = 10106;
constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t STONE = GameVariables::UpgradeStoneItemId;

class UIBulkEnchantPopupTest : public UITest {
protected:
    UIBulkEnchantPopupTest() {
        // The saved preferences are made ready before any test opens the popup or touches the
        // filter it keeps.
        SecuredPrefs::Init();
        UseShippedTables();
    }

    int64_t Give(int64_t itemId, int upgrade = 0) {
        return user.Equipment().AddEquipment(itemId, upgrade, LogSourceType::item_use)->DBKey;
    }

    int UpgradeOf(int64_t dbKey) const { return user.Equipment().GetEquipment(dbKey)->Upgrade; }

    UIBulkEnchantPopup& Open() {
        // The opener refuses a player without equipment, and then there is no panel to return. A
        // test has to give at least one piece before it calls this.
        UIBulkEnchantPopup::Open({});
        return *UIManagedPanel::Get<UIBulkEnchantPopup>();
    }

    /// Taps the shown button of the target chooser that carries those words.
    void TapTarget(std::string_view words) {
        // The chooser has to be open already, since Shown throws for a node that is not in view.
        for (const Text* text : Shown("SelectViewObj").GetComponentsInChildren<Text>()) {
            if (text->PlainText() == words) {
                // The tap goes to the middle of the text itself, and the step lets it be handled
                // before the caller looks at the result.
                Input::InjectTap(RectTransform::Of(text->GetNode()).WorldRect().Center());
                Step();
                return;
            }
        }
        // Throwing keeps a missing choice from passing as a tap that did nothing.
        throw InvalidOperationError(Format("No text reads {0}.", words));
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIBulkEnchantPopupTest, OnlyFreeUnlockedPiecesBelowTheTargetAreListed) {
    const int64_t free = Give(SWORD);
    // Each piece from here on is held back for one reason of its own: locked, worn, put in the
    // showcase, mythic, or already at the target. Only the first sword is left for the list.
    user.Crafting().SetEquipmentLock(Give(SWORD), true);
    user.Equipment().EquipEquipment(Give(HELM));
    CanAddEquipmentToShowcaseErrorType error{};
    user.Showcase().AddEquipmentToShowcase(Give(HELM), error);
    user.Crafting().SetEquipmentLock(Give(MYTH_SWORD), false);  // new mythic pieces come locked
    Give(SWORD, UIBulkEnchantPopup::DEFAULT_TARGET);

    UIBulkEnchantPopup& popup = Open();

    EXPECT_EQ(popup.TargetUpgrade(), UIBulkEnchantPopup::DEFAULT_TARGET);
    EXPECT_EQ(popup.SortedEquipmentList(), std::vector<int64_t>{free});

    Tap("filterBtn");
    Tap("IncludeMythItemToggleBtn");
    EXPECT_EQ(popup.SortedEquipmentList().size(), 1U);  // the list follows only on confirmation
    Tap("confirmFilterBtn");
    // The unlocked mythic sword joins the free one. The other pieces stay out, as the filter lifts
    // only the mythic rule.
    EXPECT_EQ(popup.SortedEquipmentList().size(), 2U);
}

TEST_F(UIBulkEnchantPopupTest, APieceSavedBelowLevelZeroIsNeitherListedNorEnchanted) {
    const int64_t sword = Give(SWORD);
    const int64_t damaged = Give(SWORD);
    user.Equipment().GetEquipment(damaged)->Upgrade = -3;
    user.Items().SetItem(STONE, 10);
    user.Items().SetItem(GOLD, 1'000'000);

    UIBulkEnchantPopup& popup = Open();
    // The damaged sword is the same item as the sound one, so its level alone can be what keeps it
    // out.
    EXPECT_EQ(popup.SortedEquipmentList(), std::vector<int64_t>{sword});
    Tap("fillBtn");
    Tap("upgradeBtn");
    StepSeconds(1);

    EXPECT_EQ(UpgradeOf(sword), 1);
    EXPECT_EQ(UpgradeOf(damaged), -3);
}

TEST_F(UIBulkEnchantPopupTest, TheTypeFilterIsKeptAndListsOneTypeOrAll) {
    Give(SWORD);
    Give(HELM);
    UIBulkEnchantPopup& popup = Open();
    Tap("filterBtn");
    Tap("helmetIcon");
    EXPECT_EQ(popup.SortedEquipmentList().size(), 2U);  // the list follows only on confirmation
    Tap("confirmFilterBtn");

    // The kept type is read through a static call, apart from the open popup, so the choice can
    // serve the next opening of the filter too.
    EXPECT_EQ(UIBulkEnchantFilterView::GetFilterEquipmentType(), static_cast<int>(ItemType::HELMET));
    EXPECT_EQ(popup.SortedEquipmentList().size(), 1U);
    EXPECT_EQ(user.Equipment().GetEquipment(popup.SortedEquipmentList().front())->ItemId, HELM);

    // Going back to all types proves that the helmet choice is replaced and not added to.
    Tap("filterBtn");
    Tap("allIcon");
    Tap("confirmFilterBtn");
    EXPECT_EQ(popup.SortedEquipmentList().size(), 2U);
}

TEST_F(UIBulkEnchantPopupTest, TheFilterShowsTheKeptTypeAsTheChosenTabUnderItsOwnIcon) {
    Give(SWORD);
    Open();
    Tap("filterBtn");
    Tap("helmetIcon");
    Tap("confirmFilterBtn");
    // The filter is opened a second time, so the tabs have to be drawn from the kept type and not
    // left over from the tap.
    Tap("filterBtn");

    constexpr int HELMET_TAB = 2;  // after all types and the weapons
    std::vector<int> shownChosen;
    const std::vector<UITabButton*> tabs = Shown("typeTabs").GetComponentsInChildren<UITabButton>();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->TabOnObj->ActiveSelf()) {
            shownChosen.push_back(static_cast<int>(i));
        }
    }
    // Comparing the whole list of lit tabs also fails if a second tab is lit or none is.
    EXPECT_EQ(shownChosen, std::vector<int>{HELMET_TAB});
    EXPECT_EQ(Shown("allIcon").GetComponent<Image>()->GetSprite().Name(), "ui_icon_all");
    EXPECT_EQ(Shown("helmetIcon").GetComponent<Image>()->GetSprite().Name(), "icon_helmet_1");
    EXPECT_EQ(Shown("chakramIcon").GetComponent<Image>()->GetSprite().Name(), "icon_chakram_1");
}

TEST_F(UIBulkEnchantPopupTest, TheChosenTargetListsOnlyPiecesBelowItAndBackClosesTheChooserFirst) {
    Give(SWORD);
    Give(SWORD, 2);
    UIBulkEnchantPopup& popup = Open();
    EXPECT_EQ(popup.SortedEquipmentList().size(), 2U);

    Tap("targetBtn");
    PressBack();
    EXPECT_FALSE(popup.IsSelectMode());
    // Back must close the chooser alone; the popup itself is still on the stack.
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());

    Tap("targetBtn");
    TapTarget("+2");
    EXPECT_FALSE(popup.IsSelectMode());
    EXPECT_EQ(popup.TargetUpgrade(), 2);
    // The sword at +2 equals the new target and drops out, since a piece has to be below it to be
    // listed. The one at level 0 stays.
    EXPECT_EQ(popup.SortedEquipmentList().size(), 1U);
    EXPECT_THROW(TapTarget("+11"), InvalidOperationError);  // only for players of a high level
}

TEST_F(UIBulkEnchantPopupTest, SafeOnceLiftsANewPieceToTheSafeLevelInOnePassAndPaysEachStep) {
    const int64_t sword = Give(SWORD);
    user.Items().SetItem(STONE, 10);
    user.Items().SetItem(GOLD, 1'000'000);
    // The mode is set before the popup opens, so it applies to the pass that follows.
    UIBulkEnchantPopup::SetUpgradeSafeOnceMode(true);
    Open();
    Tap("fillBtn");
    Tap("upgradeBtn");
    StepSeconds(1);

    const int steps = GameVariables::SafeEquipmentUpgrade;
    EXPECT_EQ(UpgradeOf(sword), steps);
    // Each step is paid on its own, one stone and one gold price for each level, even though all
    // are taken in a single pass. The 10 stones have to cover every step up to the safe level.
    EXPECT_EQ(user.Items().GetItemCount(STONE), 10 - steps);
    EXPECT_EQ(user.Items().GetItemCount(GOLD),
              1'000'000 - steps * EquipmentUpgradeRules::GetEquipmentUpgradeCost(SWORD));
    EXPECT_TRUE(IsTextShown("The enchanting has ended.") ||
                !UIManagedPanel::Get<UIBulkEnchantPopup>()->IsUpgrading());
}

TEST_F(UIBulkEnchantPopupTest, WithoutSafeOnceAPassTakesOneStepAPiece) {
    const int64_t first = Give(SWORD);
    // The two pieces start at different levels, so the pass must add one to each: 0 becomes 1 and
    // 2 becomes 3. That takes two of the ten stones.
    const int64_t second = Give(HELM, 2);
    user.Items().SetItem(STONE, 10);
    user.Items().SetItem(GOLD, 1'000'000);
    UIBulkEnchantPopup& popup = Open();
    Tap("fillBtn");
    EXPECT_EQ(popup.GetSelectedEquipemntCount(), 2);
    Tap("upgradeBtn");
    StepSeconds(1);

    EXPECT_EQ(UpgradeOf(first), 1);
    EXPECT_EQ(UpgradeOf(second), 3);
    EXPECT_EQ(user.Items().GetItemCount(STONE), 8);
    EXPECT_FALSE(popup.IsUpgrading());
}

TEST_F(UIBulkEnchantPopupTest, APieceThatReachedTheTargetIsNeitherPricedNorCountedAgainstTheStones) {
    const int64_t behind = Give(SWORD);
    const int64_t ahead = Give(SWORD, 1);
    const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(SWORD);
    user.Items().SetItem(STONE, 3);
    // Stones and gold cover exactly three steps: two for the sword at level 0 and one for the
    // sword at +1.
    user.Items().SetItem(GOLD, 3 * cost);
    UIBulkEnchantPopup& popup = Open();
    Tap("targetBtn");
    TapTarget("+2");
    Tap("fillBtn");
    Tap("upgradeBtn");
    StepSeconds(1);
    ASSERT_EQ(UpgradeOf(ahead), 2);
    ASSERT_EQ(UpgradeOf(behind), 1);

    // After the first pass one stone and one price are left, and one sword is a step short. Were
    // the finished sword still counted, the next pass would ask for two of each and could not
    // start.
    EXPECT_EQ(popup.GetTotalUpgradeCost(), cost);
    Tap("upgradeBtn");
    StepSeconds(1);
    EXPECT_EQ(UpgradeOf(behind), 2);
    EXPECT_EQ(user.Items().GetItemCount(STONE), 0);
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 0);

    // Both swords are now at +2 with nothing left to pay, and the message must name the reached
    // target rather than a lack of stones.
    Tap("upgradeBtn");
    StepSeconds(1);
    EXPECT_TRUE(IsTextShown("Every piece is already at the target."));
}

TEST_F(UIBulkEnchantPopupTest, StonesThatDropWhileThePopupIsOpenAreCountedAtOnce) {
    Give(SWORD);
    user.Items().SetItem(STONE, 1);
    Open();
    EXPECT_EQ(WordsOf("RemainMaterialText"), "Upgrade Stone: 1");

    // The stock changes first and the event follows, so whoever handles the event already finds 1
    // + 4 = 5 stones.
    user.Items().AddItemCount(STONE, 4, LogSourceType::item_use);
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{STONE, 4});
    Step();
    EXPECT_EQ(WordsOf("RemainMaterialText"), "Upgrade Stone: 5");
}

/// A piece that drops from the fight behind is listed at once, as a fresh opening would list it; the pieces
/// chosen stay chosen.
TEST_F(UIBulkEnchantPopupTest, APieceThatDropsWhileThePopupIsOpenIsListedAndTheChoiceStays) {
    const int64_t chosen = Give(SWORD);
    UIBulkEnchantPopup& popup = Open();
    Tap("fillBtn");
    ASSERT_EQ(popup.GetSelectedEquipemntCount(), 1);
    const int64_t dropped = Give(HELM);
    // No drop event is raised here, so the popup has to pick up the new piece from the player's
    // state within this step.
    Step();
    EXPECT_EQ(popup.SortedEquipmentList(), (std::vector<int64_t>{chosen, dropped}));
    EXPECT_EQ(popup.GetSelectedEquipemntCount(), 1);
    // The first popup is closed so that the comparison below starts from an opening of its own.
    PopPanel();

    ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); }, [&] { Give(HELM); });
}

TEST_F(UIBulkEnchantPopupTest, AStopDuringAPassEndsTheRunAndTheChoosingButtonsReactAgain) {
    Give(SWORD);
    user.Items().SetItem(STONE, 10);
    user.Items().SetItem(GOLD, 1'000'000);
    UIBulkEnchantPopup& popup = Open();
    // Shown throws for a node out of view, which serves here as the check that nothing is marked
    // as running yet.
    EXPECT_THROW(Shown("AutoUpgradingObj"), std::exception);
    Tap("fillBtn");
    Tap("upgradeBtn");
    // No time has been stepped by the test, so the pass is still under way and the next tap on the
    // same button acts as a stop.
    ASSERT_TRUE(popup.IsUpgrading());
    Tap("upgradeBtn");
    StepSeconds(1);

    EXPECT_FALSE(popup.IsUpgrading());
    EXPECT_TRUE(IsTextShown("The enchanting has ended."));
    // The button that opens the chooser has to work again once the run is over.
    Tap("targetBtn");
    EXPECT_TRUE(popup.IsSelectMode());
}

TEST_F(UIBulkEnchantPopupTest, TooFewStonesForTheChosenPiecesStartsNothing) {
    const int64_t first = Give(SWORD);
    Give(SWORD);
    // Two chosen pieces need two stones for one pass. With gold in plenty, the single stone is
    // what stops it, and not even the first piece may be raised.
    user.Items().SetItem(STONE, 1);
    user.Items().SetItem(GOLD, 1'000'000);
    UIBulkEnchantPopup& popup = Open();
    Tap("fillBtn");
    popup.OnUpgradeBtnClick();
    StepSeconds(1);

    EXPECT_EQ(UpgradeOf(first), 0);
    EXPECT_EQ(user.Items().GetItemCount(STONE), 1);
}

TEST_F(UIBulkEnchantPopupTest, ATapTogglesAPieceAndAFullRowRefusesMore) {
    std::vector<int64_t> swords;
    // One sword more than the row can take, so filling it stops at 8 and leaves the ninth out.
    for (int i = 0; i < 9; ++i) {
        swords.push_back(Give(SWORD));
    }
    UIBulkEnchantPopup& popup = Open();
    Tap("fillBtn");
    EXPECT_EQ(popup.GetSelectedEquipemntCount(), 8);

    UIEquipmentSlot& firstChosen = *Shown("chosenRow").Children().front()->GetComponent<UIEquipmentSlot>();
    popup.OnEquipmentSlotClick(firstChosen);
    EXPECT_EQ(popup.GetSelectedEquipemntCount(), 7);
    // The slot that was emptied keeps its place and holds 0; the pieces after it do not move up.
    EXPECT_EQ(popup.SelectedEquipments().front(), 0);
    popup.OnEquipmentSlotClick(firstChosen);  // now empty: nothing to toggle
    EXPECT_EQ(popup.GetSelectedEquipemntCount(), 7);
}

TEST_F(UIBulkEnchantPopupTest, TheOpenerRefusesAPlayerWithoutEquipment) {
    // The popup's own opener is called here and not the fixture's Open, which would go on to use a
    // panel that was never opened.
    UIBulkEnchantPopup::Open({});

    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_TRUE(IsTextShown("You have no equipment to upgrade."));
}

}  // namespace
}  // namespace ember
