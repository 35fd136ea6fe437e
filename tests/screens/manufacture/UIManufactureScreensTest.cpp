/*
 * Tests the manufacture page and its popup on a small set of items and recipes that the fixture
 * puts into the tables. A test fills the bag through user, opens the page with ShowPage or the
 * popup with Open, taps the buttons and compares texts, button sprites and what the bag then
 * holds. The bag is the state shared by the screens and the tests: the most that can be made
 * follows from the material held, and making spends it. Most of the expected numbers come from one
 * recipe, three ore for a sword.
 */
#include <gmock/gmock.h>

#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/acquisition/UIItemAcquisitionPopup.h"
#include "screens/manufacture/UIItemViewManufacture.h"
#include "screens/manufacture/UIManufactureInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t ORE = 501;
constexpr int64_t HIDE = 502;
constexpr int64_t SWORD = 601;
constexpr int64_t AXE = 602;
constexpr int64_t HIDDEN_HELM = 603;
constexpr int64_t PLATE = 604;
/// Of the grade whose new pieces the game announces.
constexpr int64_t BLAZING_SWORD = 605;
constexpr int ANNOUNCED_GRADE = 6;
constexpr int64_t ORE_PER_SWORD = 3;
constexpr int64_t GOLD = 1'000'000;
constexpr int AUTO_ENCHANT_STEPS = 4;

class UIManufactureScreensTest : public UITest {
protected:
    UIManufactureScreensTest() {
        UseShippedTables(user, {.clientTables = false});
        // Swords and axes are both weapons and so share a tab, while the helmet and the plate each
        // have a kind of their own. The tests of tabs and of row order rest on this split.
        PutRows(
            TableManager::ItemInfoTable(),
            {{.Id = ORE, .ResName = "icon_gold", .Type = ItemType::MATERIAL, .Grade = 1},
             {.Id = HIDE, .ResName = "icon_gold", .Type = ItemType::MATERIAL, .Grade = 1},
             {.Id = SWORD, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 1, .BaseStr = 5},
             {.Id = AXE, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 1, .BaseStr = 9},
             {.Id = HIDDEN_HELM, .ResName = "gallery_helm", .Type = ItemType::HELMET, .Grade = 1},
             {.Id = PLATE, .ResName = "gallery_helm", .Type = ItemType::ARMOR, .Grade = 1},
             {.Id = BLAZING_SWORD,
              .ResName = "gallery_sword",
              .Type = ItemType::WEAPON,
              .Grade = ANNOUNCED_GRADE},
             {.Id = GameVariables::GoldItemId, .ResName = "icon_gold", .Type = ItemType::COST, .Grade = 1},
             {.Id = GameVariables::UpgradeStoneItemId,
              .ResName = "icon_gold",
              .Type = ItemType::MATERIAL,
              .Grade = 1}});
        // The sword comes before the axe here, so a list that shows the axe first proves sorting
        // and not table order. Adding a shown recipe changes the row and tab counts that the page
        // tests expect.
        PutRows(TableManager::ManufactureInfoTable(),
                {{.Id = SWORD, .MatId1 = ORE, .MatValue1 = ORE_PER_SWORD, .Show = true},
                 {.Id = AXE, .MatId1 = HIDE, .MatValue1 = 1, .Show = true},
                 {.Id = HIDDEN_HELM, .MatId1 = ORE, .MatValue1 = 1, .Show = false},
                 {.Id = PLATE, .MatId1 = HIDE, .MatValue1 = 1, .Show = true},
                 // Off the page, whose rows the tests count; its popup opens all the same.
                 {.Id = BLAZING_SWORD, .MatId1 = ORE, .MatValue1 = ORE_PER_SWORD, .Show = false}});
    }

    UIItemViewManufacture& ShowPage() {
        auto& page = *Show("<UIItemViewManufacture/>")->GetComponent<UIItemViewManufacture>();
        page.Init();
        page.SetUI(false);
        return page;
    }

    /// The results of the rows in view, top first.
    static std::vector<int64_t> ListedResults() {
        std::vector<int64_t> results;
        for (const UIItemViewManufactureSlot* row :
             Shown("ManufactureItemListView").GetComponentsInChildren<UIItemViewManufactureSlot>()) {
            results.push_back(row->ItemId);
        }
        return results;
    }

    // The popup takes its recipe from the item id alone, so a recipe that is not shown on the page
    // can be opened as well. The step lets the popup refresh before its texts are read.
    UIManufactureInfoPopup& Open(int64_t itemId) {
        Ref<UIManufactureInfoPopup> popup = PushPanel<UIManufactureInfoPopup>();
        popup->SetUI(itemId);
        Step();
        return *popup;
    }

    Decimal Held(int64_t itemId) const { return user.Items().GetItemCount(itemId); }

    static bool MakeButtonLooksOn() {
        // The button is looked up inside its set because the rows of the page have buttons of the
        // same name. Its look is judged by the sprite: it is on when the sprite shown is the one
        // named for the on state.
        const UIButton& make = *Shown("ManufactureBtn", &Shown("ManufactureBtnSet")).GetComponent<UIButton>();
        return make.TargetImage->GetSprite().Name() == make.TabOnSpriteName;
    }

    /// Two swords made with the auto-enchant on, holding that many stones; the levels they end at.
    std::vector<int> MakeTwoSwordsEnchanted(int stones) {
        // Ore for exactly two swords makes the popup start at a count of two, so no count button
        // has to be tapped before making.
        user.Items().SetItem(ORE, 2 * ORE_PER_SWORD);
        user.Items().SetItem(GameVariables::UpgradeStoneItemId, stones);
        user.Items().SetItem(GameVariables::GoldItemId, GOLD);
        Open(SWORD);
        Tap("AutoEnchantEquipmentText");
        Tap("ManufactureBtn");
        StepSeconds(0.5);
        std::vector<int> levels;
        for (const UserEquipmentInfo* piece : user.Equipment().GetUserEquipmentList({ItemType::WEAPON})) {
            levels.push_back(piece->Upgrade);
        }
        // Sorted so that the expected levels do not depend on the order in which the bag lists the
        // pieces.
        std::ranges::sort(levels);
        return levels;
    }
    // Counts every weapon held, axes and blazing swords included, not just the piece called SWORD.
    int Swords() const {
        return static_cast<int>(user.Equipment().GetUserEquipmentList({ItemType::WEAPON}).size());
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIManufactureScreensTest, TheCountIsGrouped) {
    // 4,500 ore at three a sword makes 1,500, the smallest round case here that needs a separator
    // on both sides of the gauge.
    user.Items().SetItem(ORE, 1500 * ORE_PER_SWORD);
    Open(SWORD);
    EXPECT_EQ(WordsOf("gauge"), "1,500/1,500");
}

TEST_F(UIManufactureScreensTest, TheCountStartsAtTheMostThatCanBeMade) {
    // 22 ore makes seven swords with one left over, so the gauge starts at 7/7 and the materials
    // read 22 held against 7 * 3 = 21 needed.
    user.Items().SetItem(ORE, 7 * ORE_PER_SWORD + 1);
    Open(SWORD);
    EXPECT_EQ(WordsOf("gauge"), "7/7");
    EXPECT_EQ(WordsOf("CountText"), "22 / 21");

    EXPECT_TRUE(MakeButtonLooksOn());
    Tap("countZero");
    EXPECT_EQ(WordsOf("gauge"), "0/7");
    // With none chosen the text shows the cost of one sword, 3, and not 0.
    EXPECT_EQ(WordsOf("CountText"), "22 / 3");
    EXPECT_FALSE(MakeButtonLooksOn()) << "none chosen";
    // Ten more than zero is cut to the seven that the ore allows.
    Tap("countTen");
    EXPECT_EQ(WordsOf("gauge"), "7/7");
}

TEST_F(UIManufactureScreensTest, MakingSpendsTheMaterialsOfTheChosenCount) {
    user.Items().SetItem(ORE, 10);
    Open(SWORD);
    // Ten ore would start the count at three, so it is set to zero first and then raised to two.
    // Making two spends 6 and leaves 4.
    Tap("countZero");
    Tap("countOne");
    Tap("countOne");
    Tap("ManufactureBtn");
    EXPECT_EQ(Held(ORE), 10 - 2 * ORE_PER_SWORD);
    EXPECT_EQ(Swords(), 2);
}

TEST_F(UIManufactureScreensTest, NothingIsSpentWhenNothingCanBeMade) {
    user.Items().SetItem(ORE, ORE_PER_SWORD - 1);
    Open(SWORD);
    Tap("ManufactureBtn");
    EXPECT_EQ(Held(ORE), ORE_PER_SWORD - 1);
    EXPECT_EQ(Swords(), 0);

    // None chosen, with enough for one.
    user.Items().SetItem(ORE, ORE_PER_SWORD);
    Open(SWORD);
    // Three ore would start the count at one; without this tap the next one would make a sword.
    Tap("countZero");
    Tap("ManufactureBtn");
    EXPECT_EQ(Held(ORE), ORE_PER_SWORD);
    EXPECT_EQ(Swords(), 0);
}

TEST_F(UIManufactureScreensTest, AFullBagMakesNothing) {
    // Axes fill the bag to its default limit. They count as weapons in Swords, so an unchanged
    // total shows that no sword was added, and the ore shows that nothing was paid.
    for (int i = 0; i < GameVariables::DefaultMaxEquipmentCount; ++i) {
        user.Equipment().AddEquipment(AXE, 0, LogSourceType::item_use, /*isNewEvent=*/false);
    }
    user.Items().SetItem(ORE, ORE_PER_SWORD);
    Open(SWORD);
    Tap("ManufactureBtn");
    EXPECT_EQ(Held(ORE), ORE_PER_SWORD);
    EXPECT_EQ(Swords(), GameVariables::DefaultMaxEquipmentCount);
}

TEST_F(UIManufactureScreensTest, ThePageListsWhatCanBeMadeFirstAndHidesHiddenRecipes) {
    // One hide is enough for an axe, while a sword needs three ore and there is none.
    user.Items().SetItem(HIDE, 1);
    UIItemViewManufacture& page = ShowPage();

    // The map holds only the recipes of the tab in view: the sword and the axe, without the plate
    // of the armour tab.
    EXPECT_EQ(page.manufactureSlotMap.size(), 2);
    EXPECT_FALSE(page.manufactureSlotMap.contains(HIDDEN_HELM));
    EXPECT_EQ(ListedResults(), (std::vector<int64_t>{AXE, SWORD})) << "the axe can be made";
    // Each row has a button of this name, so the search starts from the row's own node.
    const auto looksOn = [&](int64_t itemId) {
        const UIButton& button =
            *Shown("ManufactureBtn", &page.manufactureSlotMap.at(itemId)->GetNode()).GetComponent<UIButton>();
        return button.TargetImage->GetSprite().Name() == button.TabOnSpriteName;
    };
    EXPECT_TRUE(looksOn(AXE));
    EXPECT_FALSE(looksOn(SWORD)) << "no ore for a sword";
    EXPECT_EQ(Shown("ManufactureTabListView").GetComponentsInChildren<UIItemViewManufactureTab>().size(), 2U)
        << "weapons and armour; the helmets' only recipe is hidden";

    // A tab of fewer recipes hides the rows that the weapons needed.
    page.RefreshUI(ItemType::ARMOR, false, false);
    EXPECT_EQ(ListedResults(), std::vector<int64_t>{PLATE});
    EXPECT_EQ(page.manufactureSlotMap.size(), 1);
}

/// An equipment result of the collection counts the collection's steps up to the best level ever held.
TEST_F(UIManufactureScreensTest, ARowCountsTheCollectionStepsOfTheBestLevelHeld) {
    PutRows(TableManager::CollectionInfoTable(), {{.ItemId = SWORD, .Show = true}});
    UIItemViewManufacture& page = ShowPage();
    // The slot is looked up again on each call, so the text is read from whichever row stands for
    // the sword after a refresh.
    const auto progress = [&] {
        return WordsOf("CollectionCountText", &page.manufactureSlotMap.at(SWORD)->GetNode());
    };
    const auto steps = [](int reached) { return Localization::Dev(TextId{11762}, reached, 8); };
    EXPECT_EQ(progress(), steps(0)) << "never held";
    // The levels only rise, because the stored value is the best ever held and a lower one would
    // not show. In these pairs the steps are the level less two, held at 8: +9 gives 7, +10 gives
    // 8 and +12 stays at 8.
    for (const auto [level, reached] : {std::pair{4, 2}, {9, 7}, {10, 8}, {12, 8}}) {
        user.Equipment().UpdateMaxEquipmentUpgradeValue(SWORD, level);
        page.RefreshUI();
        EXPECT_EQ(progress(), steps(reached)) << "best +" << level;
    }
    EXPECT_EQ(WordsOf("CollectionCountText", &page.manufactureSlotMap.at(AXE)->GetNode()), "")
        << "not in the collection";
}

TEST_F(UIManufactureScreensTest, ThePageMarksTheTabOfTheKindItShows) {
    ShowPage();

    // Takes the first tab button found, which is the weapons' tab that the page opens on.
    const UITabButton* tab = Shown("ManufactureTabListView").GetComponentInChildren<UITabButton>();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->TabOnObj && tab->TabOnObj->ActiveInHierarchy())
        << "the weapons, whose recipes are listed";
}

/// The check button flips the manufacture red dot's switch on each tap, and its mark follows at once.
TEST_F(UIManufactureScreensTest, TheRedDotCheckFlipsOnEachTapAndItsMarkFollows) {
    SecuredPrefs::Init();
    ShowPage();
    Step();
    ASSERT_FALSE(ReddotRules::IsTurnOffManufactureReddot());
    EXPECT_EQ(FindShown("TurnOffReddotObj"), nullptr);

    Tap("turnOffReddotBtn");
    EXPECT_TRUE(ReddotRules::IsTurnOffManufactureReddot());
    // Shown returns a reference and cannot answer with null as FindShown does, so the call by
    // itself is the check that the mark is in view.
    Shown("TurnOffReddotObj");

    Tap("turnOffReddotBtn");
    EXPECT_FALSE(ReddotRules::IsTurnOffManufactureReddot());
    EXPECT_EQ(FindShown("TurnOffReddotObj"), nullptr);
}

/// Material that drops while the popup is open is counted at once: the held count, the most that can be
/// made and the button's look; the count the player chose stays.
TEST_F(UIManufactureScreensTest, MaterialThatDropsWhileThePopupIsOpenIsCountedAtOnce) {
    user.Items().SetItem(ORE, ORE_PER_SWORD - 1);
    Open(SWORD);
    EXPECT_EQ(WordsOf("gauge"), "0/0");
    EXPECT_EQ(WordsOf("CountText"), "2 / 3");

    user.Items().SetItem(ORE, 2 * ORE_PER_SWORD);
    // The bag already holds the new ore when the event is sent; the 4 is just the difference
    // between 2 and 6. Were it added again, the text would read 10 and not 6.
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{.ItemId = ORE, .ItemCount = 4});
    Step();
    EXPECT_EQ(WordsOf("gauge"), "2/2") << "a count the player never set is the most that can be made";
    EXPECT_EQ(WordsOf("CountText"), "6 / 6");
    EXPECT_TRUE(MakeButtonLooksOn());

    Tap("countZero");
    Tap("countOne");
    user.Items().SetItem(ORE, 3 * ORE_PER_SWORD);
    // No drop event is sent this time, so a changed bag and one step must be enough for the popup
    // to notice. Nine ore raises the most to three while the chosen one stays.
    Step();
    EXPECT_EQ(WordsOf("gauge"), "1/3") << "a count the player set stays";
    PopPanel();

    // The helper gets a way to open the popup and a change to the bag. The earlier popup is closed
    // first so that the two do not overlap.
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(SWORD); },
                          [&] { user.Items().SetItem(ORE, 5 * ORE_PER_SWORD); });
}

/// A piece of the announced grade is announced once the popup that made it has closed behind the results.
TEST_F(UIManufactureScreensTest, APieceOfTheAnnouncedGradeIsAnnouncedOnceMade) {
    user.Items().SetItem(ORE, ORE_PER_SWORD);
    Open(BLAZING_SWORD);
    Tap("ManufactureBtn");
    // Time for the manufacture popup to close and for the announcement to come up after it.
    StepSeconds(0.5);
    EXPECT_EQ(Swords(), 1);
    const Ref<UIItemAcquisitionPopup> announcement = UIManagedPanel::Get<UIItemAcquisitionPopup>();
    ASSERT_TRUE(announcement);
    // Finding the announcement is not enough, as it could exist and already be closed; it also has
    // to be on the panel stack.
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*announcement))
        << "the manufacture's close took the announcement with it";
}

/// With the auto-enchant on, each new piece is enchanted four times, each time for a stone and its gold.
TEST_F(UIManufactureScreensTest, AutoEnchantRaisesEachNewPieceFourTimesForAStoneAndGoldEach) {
    // Two swords at four steps each use 8 stones. The cost is asked for by item id alone, so the
    // gold spent is eight times one price whatever the level.
    const int stones = 2 * AUTO_ENCHANT_STEPS;
    EXPECT_EQ(MakeTwoSwordsEnchanted(stones), (std::vector<int>{AUTO_ENCHANT_STEPS, AUTO_ENCHANT_STEPS}));
    EXPECT_EQ(Held(GameVariables::UpgradeStoneItemId), 0);
    EXPECT_EQ(Held(GameVariables::GoldItemId),
              GOLD - stones * EquipmentUpgradeRules::GetEquipmentUpgradeCost(SWORD));
    EXPECT_EQ(LastNotice(), "") << "nothing ran short";
}

/// When the stones run out, the enchanting stops there, the pieces made stay, and the lack is told.
TEST_F(UIManufactureScreensTest, AutoEnchantStopsWhenTheStonesRunOutAndSaysSo) {
    // Five stones give the first sword its four steps and the second just one, which sorts to 1
    // and 4. Gold is plentiful, so the notice can only be about the stones.
    EXPECT_EQ(MakeTwoSwordsEnchanted(AUTO_ENCHANT_STEPS + 1), (std::vector<int>{1, AUTO_ENCHANT_STEPS}));
    EXPECT_THAT(LastNotice(), testing::HasSubstr("enough"));
}

}  // namespace
}  // namespace ember
