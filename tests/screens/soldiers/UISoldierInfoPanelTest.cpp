/*
 * Opens the soldier panel with the shipped tables and walks through its tabs for info, equipment,
 * soul stones and traits, along with the soldier list and a single stat row. The user's records
 * and the saved preference decide which soldier the panel starts on, so tests set those before
 * calling Open. Other tests change stones, prices or soldiers while a panel is open and compare it
 * with one opened afresh. Raising a trait also starts a short flash, which has to survive a redraw
 * and then end by itself.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/platform/Preferences.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/CompanionRecords.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/soldiers/UISoldierInfoPanel.h"
#include "screens/soldiers/UISoldierListPopup.h"
#include "screens/soldiers/UISoulStoneSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SoldierRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/GradeColors.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "tools/drive/HiddenRedDots.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr int64_t FIRST_SOLDIER = 1;
constexpr int64_t SECOND_SOLDIER = 2;
constexpr int64_t FIRST_STONE = 1001;
constexpr int64_t SECOND_STONE = 1002;
constexpr int64_t SECOND_SOLDIERS_FIRST_STONE = 2001;
constexpr int64_t SWORD = 10101;
constexpr int STRONG_UPGRADE = 3;
// The preference under which the panel keeps the chosen soldier: tests write it to steer the next
// opening and read it back after a change.
constexpr const char* SOLDIER_KEY = "SoldierInfoPanel_SoldierKey";
constexpr TextId MAX_TEXT{9903};

class UISoldierInfoPanelTest : public UITest {
protected:
    UISoldierInfoPanelTest() { UseShippedTables(user); }

    // Does not step a frame, so tests that need the finished layout or a settled tab call Step
    // themselves.
    Ref<UISoldierInfoPanel> Open() {
        Ref<UISoldierInfoPanel> panel = PushPanel<UISoldierInfoPanel>();
        panel->SetUI();
        return panel;
    }

    // Counts spares only. The copy that makes a stone held is left out, so thirteen stones added
    // to an empty record read as twelve.
    int Stones(int64_t id) const { return user.Soldiers().GetSoulStoneCount(id); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UISoldierInfoPanelTest, TheFirstOpeningGrantsTheFirstSoldierAndAStrangerFallsBackToIt) {
    EXPECT_EQ(Open()->CurSoldierId(), FIRST_SOLDIER);
    EXPECT_TRUE(user.Soldiers().HasSoldier(FIRST_SOLDIER));

    PressBack();
    // The second soldier exists in the tables but is not owned, so the saved choice must not be
    // taken.
    Preferences::SetInt(SOLDIER_KEY, static_cast<int>(SECOND_SOLDIER));
    EXPECT_EQ(Open()->CurSoldierId(), FIRST_SOLDIER);
}

TEST_F(UISoldierInfoPanelTest, ASoldierWhoseRowIsGoneFallsBackToTheFirst) {
    constexpr int64_t RETIRED_SOLDIER = 99;
    // This soldier is owned but has no row in the table, so a check for ownership alone would let
    // the panel look up a row that is not there.
    user.Soldiers().AddSoldier(RETIRED_SOLDIER);
    Preferences::SetInt(SOLDIER_KEY, static_cast<int>(RETIRED_SOLDIER));
    Ref<UISoldierInfoPanel> panel;
    // The handle is declared outside, so the opened panel outlives the check for a throw.
    EXPECT_NO_THROW(panel = Open());
    EXPECT_EQ(panel->CurSoldierId(), FIRST_SOLDIER);
    EXPECT_EQ(WordsOf("NameText"), Localization::Dev(TableManager::SoldierInfoTable()[FIRST_SOLDIER].Name));
}

TEST_F(UISoldierInfoPanelTest, TheRightArrowStopsAtASoldierNotYetOwned) {
    const Ref<UISoldierInfoPanel> panel = Open();
    // The next soldier is not owned yet, so the tap has to leave the panel on the first one.
    Tap("RightBtn");
    EXPECT_EQ(panel->CurSoldierId(), FIRST_SOLDIER);

    user.Soldiers().AddSoldier(SECOND_SOLDIER);
    Tap("RightBtn");
    EXPECT_EQ(panel->CurSoldierId(), SECOND_SOLDIER);
    // The move is saved at once, not when the panel closes.
    EXPECT_EQ(Preferences::GetInt(SOLDIER_KEY), SECOND_SOLDIER);
}

TEST_F(UISoldierInfoPanelTest, ComposeAllUsesWholeFivesInOnePass) {
    // Twelve spares beside the held copy make two of the next stone, which are too few to go on.
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    user.SoulStones().AddSoulStone(FIRST_STONE, 13);
    const Ref<UISoldierInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::SOULSTONE));
    EXPECT_EQ(panel->CurSoulStoneId(), FIRST_STONE);
    Tap("ComposeAllBtn");
    const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
    // Composing everything waits for a confirmation, and the popup is dereferenced next, so a
    // missing one has to stop the test.
    ASSERT_TRUE(confirm);
    Tap("first", &confirm->GetNode());

    // Twelve spares are two fives with two left over: 12 - 2 * 5 = 2.
    EXPECT_EQ(Stones(FIRST_STONE), 2);
    EXPECT_TRUE(user.Soldiers().HasSoulStone(SECOND_STONE));
    // Two second stones were made: one becomes the held copy and the other is the only spare. A
    // single spare is below five, so the chain stops there.
    EXPECT_EQ(Stones(SECOND_STONE), 1);
}

TEST_F(UISoldierInfoPanelTest, TheSoulStoneDotsShowWhileTheSoldierCanSummonStones) {
    constexpr int SUMMONS_PAID = 50;
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    int64_t costId = 0;
    Decimal cost;
    // Fills in both the currency and the amount, so the test does not need to know what the
    // summons are paid with. Exactly enough for fifty of them is then given.
    SoulStoneRules::GetGachaSoulStoneCostValue(FIRST_SOLDIER, SUMMONS_PAID, costId, cost);
    user.Items().SetItem(costId, cost);
    const Ref<UISoldierInfoPanel> panel = Open();

    // The tab's own dot is checked while another tab is open, where it has to lead the player to
    // the stones.
    EXPECT_TRUE(
        panel->GetNode().FindDescendant("SoulStoneTabReddot")->GetComponent<UIReddot>()->IsRedDotOn());
    EXPECT_THAT(FindHiddenRedDots(), testing::IsEmpty());
    // Checked again on the tab itself, because the page with its buttons and dots is a different
    // one now.
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::SOULSTONE));
    EXPECT_THAT(FindHiddenRedDots(), testing::IsEmpty());
}

TEST_F(UISoldierInfoPanelTest, TheSoulStoneTabStartsOnTheFirstStoneOfTheChain) {
    // No soldier is added beforehand; the panel's first opening grants the one whose stones are
    // shown.
    const Ref<UISoldierInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::SOULSTONE));
    EXPECT_EQ(panel->CurTabType(), UISoldierInfoPanel::TabType::SOULSTONE);
    EXPECT_EQ(panel->CurSoulStoneId(), FIRST_STONE);
}

TEST_F(UISoldierInfoPanelTest, EachTabShowsItsOwnPage) {
    const Ref<UISoldierInfoPanel> panel = Open();
    // The info and equipment tabs share the common page. The soul stone tab takes it away, and
    // each later tab has to hide the buttons of the one before.
    EXPECT_NO_THROW(Shown("CommonPage"));
    EXPECT_NO_THROW(Shown("InfoPage"));
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::EQUIPMENT));
    EXPECT_NO_THROW(Shown("CommonPage"));
    EXPECT_NO_THROW(Shown("AutoEquipBtn"));
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::SOULSTONE));
    // Shown throws this error for a node that is not on show, which makes the throw the check that
    // the page is hidden.
    EXPECT_THROW(Shown("CommonPage"), InvalidOperationError);
    EXPECT_NO_THROW(Shown("ComposeAllBtn"));
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::TRAIT));
    EXPECT_THROW(Shown("ComposeAllBtn"), InvalidOperationError);
    EXPECT_NO_THROW(Shown("TraitBtn"));
}

TEST_F(UISoldierInfoPanelTest, ChangingSoldierOnTheSoulStoneTabStartsOnItsFirstStone) {
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    user.Soldiers().AddSoldier(SECOND_SOLDIER);
    const Ref<UISoldierInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::SOULSTONE));
    Tap("_uiButtonRight");
    // Both ids have to move together: a stone left at 1001 would belong to the soldier just left.
    EXPECT_EQ(panel->CurSoldierId(), SECOND_SOLDIER);
    EXPECT_EQ(panel->CurSoulStoneId(), SECOND_SOLDIERS_FIRST_STONE);
}

TEST_F(UISoldierInfoPanelTest, ChoosingASoldierFromTheListOnTheSoulStoneTabStartsOnItsFirstStone) {
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    user.Soldiers().AddSoldier(SECOND_SOLDIER);
    const Ref<UISoldierInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::SOULSTONE));
    Tap("soldierListBtn");
    // Finds the card by its soldier and not by its place, so the order of the list does not
    // matter.
    for (UISoldierSlot* card : Node::FindComponents<UISoldierSlot>()) {
        if (card->CurSoldierId == SECOND_SOLDIER) {
            card->OnSlotClick();
            // Leaves the loop straight after the click, so no further card is touched once the
            // click has had its effect.
            break;
        }
    }
    Step();
    ASSERT_EQ(panel->CurSoldierId(), SECOND_SOLDIER);
    EXPECT_EQ(panel->CurSoulStoneId(), SECOND_SOLDIERS_FIRST_STONE);
    // Looks at the slot that is drawn as well, since the panel's id could be right while the slot
    // still shows the old stone.
    EXPECT_EQ(Shown("SoulStoneSlot").GetComponent<UISoulStoneSlot>()->Id, SECOND_SOLDIERS_FIRST_STONE);
}

TEST_F(UISoldierInfoPanelTest, ARaisedTraitFlashesItsSlotForAMoment) {
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    int64_t needed = 0;
    // Tells which stone the next trait asks for. The test gives one of it and exactly the price,
    // so a single raise is affordable.
    ASSERT_TRUE(user.SoulStones().GetNeedSoulstoneForSoldierTrait(FIRST_SOLDIER, needed));
    user.SoulStones().AddSoulStone(needed, 1);
    user.Items().SetItem(GameVariables::AddSoldierTraitCostId,
                         user.SoulStones().GetSoldierTraitCostValue(FIRST_SOLDIER));
    const Ref<UISoldierInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::TRAIT));
    Step();
    // Counts afresh at each call, so it can be compared before and after the flash has run out.
    const auto litFlashes = [&] { return panel->GetNode().GetComponentsInChildren<UIFxRectangle>().size(); };
    Tap("TraitBtn");
    // The raise itself has to succeed, or the missing flash would say nothing about the effect.
    ASSERT_EQ(user.SoulStones().GetSoldierTraitLevel(FIRST_SOLDIER), 1);
    EXPECT_GT(litFlashes(), 0U);
    StepSeconds(2);
    EXPECT_EQ(litFlashes(), 0U) << "the board looks as when it is opened afresh";
}

TEST_F(UISoldierInfoPanelTest, TheDiagonalsMarkStandsAtAnEndOfTheDiagonalItCounts) {
    const Ref<UISoldierInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::TRAIT));
    Step();
    // The line of slots 4, 14, 16 and 10 runs from the top right corner to the bottom left one.
    const auto centre = [](std::string_view name) {
        return RectTransform::Of(Shown(name)).WorldRect().Center();
    };
    const auto distance = [](Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const Vector2 mark = centre("m21");
    // The bottom left end of the line is slot 10, and slot 7 is not on it. A mark that belonged to
    // another diagonal would stand nearer to the wrong slot.
    EXPECT_LT(distance(mark, centre("o10")), distance(mark, centre("o7")));
}

TEST_F(UISoldierInfoPanelTest, AutoEquipTakesTheStrongerPieceAndCanLeaveAWornSlot) {
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    // Both pieces are the same sword and differ only in their upgrade, 0 against 3, so the upgrade
    // alone makes one the stronger.
    const int64_t weak = user.Equipment().AddEquipment(SWORD, 0, LogSourceType::item_use)->DBKey;
    const int64_t strong =
        user.Equipment().AddEquipment(SWORD, STRONG_UPGRADE, LogSourceType::item_use)->DBKey;
    const Ref<UISoldierInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::EQUIPMENT));
    CanEquipSoldierEquipmentErrorType error{};
    // The weak sword is put on through the rules, so the panel's automatic choice starts from a
    // slot that is already worn.
    ASSERT_TRUE(user.Soldiers().EquipSoldierEquipment(FIRST_SOLDIER, weak, error));

    // The box is a switch. After this first tap worn slots are left alone, so the weak sword
    // stays; the second tap below turns that off, and the strong one replaces it.
    Tap("nonSlotBox");
    Tap("AutoEquipBtn");
    EXPECT_TRUE(user.Soldiers().IsEquippedSolderEquipment(FIRST_SOLDIER, weak));

    Tap("nonSlotBox");
    Tap("AutoEquipBtn");
    EXPECT_TRUE(user.Soldiers().IsEquippedSolderEquipment(FIRST_SOLDIER, strong));
}

// A stat row reads its value once a stone of its grade applies part of it, and takes the grade's colour only
// when every stone of that grade is held.
TEST_F(UISoldierInfoPanelTest, AStatRowShowsItsTitleAndLockUntilAStoneAppliesItAndItsColourWhenAllDo) {
    struct Case {
        double value;
        double bonus;
        double ratio;
        std::string_view words;
        bool isInGradeColour;
    };
    constexpr int ROW = 1;
    // A value of 0 gives the title alone and the lock. Without a bonus the value follows a plus
    // sign; with one, the row shows the sum and its parts: 60 + 6 = 66. The ratio of 0.75 is not
    // enough for the colour, only 1 is.
    const Case cases[] = {
        {0, 0, 0, "Strength", false},
        {40, 0, 0.75, "Strength +40", false},
        {60, 6, 1, "Strength 66(60+6)", true},
    };
    Show("<UISoldierInfoPanelStatSlot/>");
    UISoldierInfoPanelStatSlot& row = *Node::FindComponent<UISoldierInfoPanelStatSlot>();
    for (const Case& c : cases) {
        row.SetUI(ROW, {FIRST_SOLDIER, StatType::ADD_STR, c.value, c.ratio, c.bonus});
        const Text& text = *row.GetNode().FindDescendant("StatValueText")->GetComponent<Text>();
        EXPECT_EQ(text.GetText(), c.words);
        EXPECT_EQ(row.GetNode().FindDescendant("LockObj")->ActiveSelf(), c.value == 0) << c.words;
        // Rows count from 0 and grades from 1, so row 1 takes the colour of grade 2.
        EXPECT_EQ(text.GetColor() == CommonUI::GetGradeColor(ROW + 1), c.isInGradeColour) << c.words;
    }
}

// The two pieces that the soldier wears are marked as worn, as they are in the list below them.
TEST_F(UISoldierInfoPanelTest, TheWornPiecesAreMarkedAsWorn) {
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    const int64_t sword = user.Equipment().AddEquipment(SWORD, 0, LogSourceType::item_use)->DBKey;
    CanEquipSoldierEquipmentErrorType error{};
    ASSERT_TRUE(user.Soldiers().EquipSoldierEquipment(FIRST_SOLDIER, sword, error));
    Open();
    const auto isSword = [&](std::string_view slot) {
        return Shown(slot).GetComponent<UIEquipmentSlot>()->DBKey() == sword;
    };
    // The test does not fix which side a sword goes to. If it is not on the left, the right is
    // assumed, and the next line verifies that guess before the mark is read.
    const std::string_view worn = isSword("LeftEquipmentSlot") ? "LeftEquipmentSlot" : "RightEquipmentSlot";
    ASSERT_TRUE(isSword(worn));
    EXPECT_TRUE(Shown(worn).FindDescendant("EquipObj")->ActiveSelf());
}

TEST_F(UISoldierInfoPanelTest, TheStonesTabFollowsTheStonesAndThePriceHeldAndStaysChosen) {
    constexpr int SUMMONS_PAID = 50;
    int64_t costId = 0;
    Decimal cost;
    // The currency and the price are settled before the changes are listed, because the functions
    // below hold them by reference and run later.
    SoulStoneRules::GetGachaSoulStoneCostValue(FIRST_SOLDIER, SUMMONS_PAID, costId, cost);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Six stones are one held and five spares, just enough to compose, so the change reaches the
    // buttons as well as the counts.
    const std::vector<Change> changes = {
        {"stones come in elsewhere", [&] { user.SoulStones().AddSoulStone(FIRST_STONE, 6); }},
        {"the summons' price drops in the fight behind it",
         [&] { user.Items().AddItemCount(costId, cost, LogSourceType::item_use); }},
    };
    // Chooses the tab on each opening, so the fresh panel is compared on the same page as the one
    // that stayed open.
    const auto open = [&]() -> UIManagedPanel& {
        const Ref<UISoldierInfoPanel> panel = Open();
        panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::SOULSTONE));
        return *panel;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(open, change.make);
    }

    // The cast holds because this function returns nothing but the soldier panel. A further stone
    // then shows that the redraw does not go back to the first tab.
    auto& panel = static_cast<UISoldierInfoPanel&>(open());
    user.SoulStones().AddSoulStone(FIRST_STONE, 1);
    Step();
    EXPECT_EQ(panel.CurTabType(), UISoldierInfoPanel::TabType::SOULSTONE);
}

TEST_F(UISoldierInfoPanelTest, TheTraitTabFollowsItsPriceAndStoneHeldAndKeepsAFlashInFlight) {
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    int64_t needed = 0;
    ASSERT_TRUE(user.SoulStones().GetNeedSoulstoneForSoldierTrait(FIRST_SOLDIER, needed));
    // Read before any raise, so it is the price of the first trait.
    const Decimal price = user.SoulStones().GetSoldierTraitCostValue(FIRST_SOLDIER);
    const auto open = [&]() -> UIManagedPanel& {
        const Ref<UISoldierInfoPanel> panel = Open();
        panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::TRAIT));
        return *panel;
    };
    // The two checks are cumulative: the first leaves the needed stone with the user and the
    // second the price, and the tap further down relies on having both.
    ExpectFollowsTheState(open, [&] { user.SoulStones().AddSoulStone(needed, 1); });
    ExpectFollowsTheState(open, [&] {
        user.Items().AddItemCount(GameVariables::AddSoldierTraitCostId, price, LogSourceType::item_use);
    });

    // A redraw from the fight behind leaves the flash of a raise to end by itself.
    const Node& board = open().GetNode();
    Step();
    Tap("TraitBtn");
    ASSERT_EQ(user.SoulStones().GetSoldierTraitLevel(FIRST_SOLDIER), 1);
    const auto litFlashes = [&] { return board.GetComponentsInChildren<UIFxRectangle>().size(); };
    // Gold comes in right after the raise, so the redraw falls while the flash is still running. A
    // redraw that rebuilt the board from nothing would cut it off.
    user.Items().AddItemCount(GameVariables::GoldItemId, 1, LogSourceType::item_use);
    Step();
    EXPECT_GT(litFlashes(), 0U);
}

TEST_F(UISoldierInfoPanelTest, AFullBoardShowsNoPriceAndATapSaysItIsFull) {
    constexpr int FULL_BOARD = 96;
    constexpr TextId BOARD_FULL_NOTICE{10395};
    user.Soldiers().AddSoldier(FIRST_SOLDIER);
    // Find gives back a pointer into the records, null when the soldier is missing, so the level
    // set through it is the one that the panel reads.
    UserSoldierInfoData* soldier = user.Records().soldierInfoMap.Find(FIRST_SOLDIER);
    ASSERT_NE(soldier, nullptr);
    soldier->TraitLevel = FULL_BOARD;
    const Ref<UISoldierInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(UISoldierInfoPanel::TabType::TRAIT));
    Step();

    EXPECT_EQ(WordsOf("cost", &Shown("TraitBtn")), Localization::Dev(MAX_TEXT));
    Tap("TraitBtn");
    EXPECT_TRUE(IsTextShown(Localization::Dev(BOARD_FULL_NOTICE)));
    // The tap on a full board only brings up the notice; the level must not go past 96.
    EXPECT_EQ(user.SoulStones().GetSoldierTraitLevel(FIRST_SOLDIER), FULL_BOARD);
}

TEST_F(UISoldierInfoPanelTest, TheSoldierListFollowsTheSoldiersHeld) {
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            const Ref<UISoldierListPopup> popup = PushPanel<UISoldierListPopup>();
            popup->SetUI({});
            return *popup;
        },
        [&] { user.Soldiers().AddSoldier(SECOND_SOLDIER); });
}

}  // namespace
}  // namespace ember
