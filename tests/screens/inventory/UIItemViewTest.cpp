/*
 * Drives the inventory view by its own handlers and by taps, then reads back its sorted lists, its
 * texts and its dots. The fixture fills a small item table and builds the view, so a test body
 * gives the player items, calls Show and looks, or changes the holdings while the view is open and
 * lets time pass before it looks. The view is never told of such a change by the test: it has to
 * notice what was done to the player's items and equipment. Item tab 1 holds materials and normal
 * items, item tab 2 consumables, and equipment is filtered by the number of its ItemType.
 */
#include "core/options/OptionManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/inventory/UIItemView.h"
#include "screens/items/UIItemSlot.h"
#include "screens/manufacture/UIItemViewManufacture.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIStateFollower.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

constexpr int64_t HERB = 501;
constexpr int64_t ORE = 502;
constexpr int64_t POTION = 503;
constexpr int64_t RUSTY_SWORD = 601;
constexpr int64_t FINE_SWORD = 602;
constexpr int64_t HELM = 603;
constexpr int64_t CHAKRAM = 604;
constexpr int64_t ELIXIR = 505;

class UIItemViewTest : public UITest {
protected:
    // The member initializer of user runs before this body, so the player's state exists by the
    // time the view is built at the end.
    UIItemViewTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        // Type decides the tab or filter under which a row is listed. Of the two consumables just
        // ELIXIR has a LinkType, which the test of the use button needs. The swords share a type
        // and differ in grade, 1 against 3, so that one of them is the better choice for the same
        // slot.
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = HERB, .ResName = "icon_gold", .Type = ItemType::MATERIAL, .Grade = 1},
                 {.Id = ORE, .ResName = "icon_gold", .Type = ItemType::NORMAL, .Grade = 2},
                 {.Id = POTION, .ResName = "icon_gold", .Type = ItemType::CONSUMABLE, .Grade = 1},
                 {.Id = RUSTY_SWORD, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 1},
                 {.Id = FINE_SWORD, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 3},
                 {.Id = HELM, .ResName = "gallery_helm", .Type = ItemType::HELMET, .Grade = 2},
                 {.Id = CHAKRAM, .ResName = "gallery_sword", .Type = ItemType::CHAKRAM, .Grade = 1},
                 {.Id = ELIXIR,
                  .ResName = "icon_gold",
                  .Type = ItemType::CONSUMABLE,
                  .Grade = 1,
                  .LinkType = ItemLinkType::BUFF_POTION}});
        view = Show("<UIItemView/>")->GetComponent<UIItemView>();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIItemView> view;
};

TEST_F(UIItemViewTest, TheListsHoldWhatTheirTabsStandFor) {
    user->Items().SetItem(ORE, 4);
    user->Items().SetItem(HERB, 2);
    user->Items().SetItem(POTION, 1);
    user->Equipment().AddEquipment(RUSTY_SWORD, 0, LogSourceType::item_use);
    user->Equipment().AddEquipment(HELM, 2, LogSourceType::item_use);

    view->Show();
    // No filter has been chosen yet, so the sword and the helm are both listed.
    EXPECT_EQ(view->sortedEquipmentList.size(), 2);
    EXPECT_EQ(WordsOf("EquipmentCountText"), "Pieces: 2");

    // The handler takes the ItemType's number as its filter, hence the cast.
    view->OnEquipmentTabBtnClick(static_cast<int>(ItemType::HELMET));
    ASSERT_EQ(view->sortedEquipmentList.size(), 1);
    EXPECT_EQ(view->sortedEquipmentList[0]->ItemId, HELM);

    // The potion is held too but must stay out of this tab, which leaves 2 of the 3 stacks.
    view->OnItemTabBtnClick(1);
    ASSERT_EQ(view->sortedItemList.size(), 2);
    // The ore was given first and has the higher grade, 2 against 1, so neither of these can put
    // the herb in front.
    EXPECT_EQ(view->sortedItemList[0]->ItemId, HERB);  // materials before the rest
    EXPECT_EQ(view->sortedItemList[1]->ItemId, ORE);

    view->OnItemTabBtnClick(2);
    ASSERT_EQ(view->sortedItemList.size(), 1);
    EXPECT_EQ(view->sortedItemList[0]->ItemId, POTION);
}

// One piece of each type is owned. A filter that let everything through would list 3, and one that
// took chakrams for weapons would list 2, so a size of 1 tells the types apart.
TEST_F(UIItemViewTest, EveryTypeFilterListsItsOwnPieces) {
    for (const int64_t id : {RUSTY_SWORD, HELM, CHAKRAM}) {
        user->Equipment().AddEquipment(id, 0, LogSourceType::item_use);
    }
    view->Show();
    for (const int64_t id : {RUSTY_SWORD, HELM, CHAKRAM}) {
        view->OnEquipmentTabBtnClick(static_cast<int>(TableManager::ItemInfoTable().GetValue(id)->Type));
        // ASSERT rather than EXPECT, as the next line reads element 0 and must not run on an empty
        // list.
        ASSERT_EQ(view->sortedEquipmentList.size(), 1) << id;
        EXPECT_EQ(view->sortedEquipmentList[0]->ItemId, id);
    }
}

TEST_F(UIItemViewTest, ShowingTheTabAgainOpensTheEquipmentWithTheLastFilter) {
    user->Equipment().AddEquipment(HELM, 0, LogSourceType::item_use);
    user->Items().SetItem(POTION, 1);
    view->Show();
    view->OnEquipmentTabBtnClick(static_cast<int>(ItemType::HELMET));
    // The view is left on its item page, so the second Show has to change the page and not merely
    // keep it.
    view->OnItemTabBtnClick(2);
    view->Hide();

    view->Show();
    EXPECT_TRUE(Shown("EquipmentPage").ActiveInHierarchy());
    // Shown throws for a node that is not on screen, so a page expected to be hidden is looked up
    // with FindDescendant.
    EXPECT_FALSE(view->GetNode().FindDescendant("ItemPage")->ActiveInHierarchy());
    ASSERT_EQ(view->sortedEquipmentList.size(), 1);
    EXPECT_EQ(view->sortedEquipmentList[0]->ItemId, HELM);
}

TEST_F(UIItemViewTest, AStackSeenBeforeLightsNoTab) {
    user->Items().SetItem(HERB, 2);
    user->Items().SetItem(POTION, 1);
    // A stack starts out as new when SetItem creates it. The mark is taken off before Show, so
    // that the view finds nothing new when it first sets its dots.
    for (const int64_t id : {HERB, POTION}) {
        user->Items().SetItemNew(user->Items().GetUserItemInfo(id), false);
    }
    view->Show();
    // ActiveSelf reads the dot's own switch. ActiveInHierarchy would also be false if just a
    // parent were hidden, and so would prove less.
    EXPECT_FALSE(Shown("ItemTabObj").FindDescendant("materialDot")->ActiveSelf());
    EXPECT_FALSE(Shown("ItemTabObj").FindDescendant("consumableDot")->ActiveSelf());
}

TEST_F(UIItemViewTest, AConsumableOpensWithItsUseButton) {
    user->Items().SetItem(ELIXIR, 1);
    view->Show();
    view->OnItemTabBtnClick(2);
    // The elixir is the one stack in this tab, so the first icon found under the list is its own.
    // The tap opens the item's popup, where the use button is looked for.
    Tap("IconImage", &Shown("ItemListView"));

    EXPECT_TRUE(Shown("UseBtn").ActiveInHierarchy());
}

TEST_F(UIItemViewTest, AnEmptyTabSaysSo) {
    view->Show();
    EXPECT_EQ(WordsOf("EmptyEquipmentText"), "You own no equipment yet. Craft or win some.");
    view->OnItemTabBtnClick(2);
    EXPECT_EQ(WordsOf("EmptyItemText"), "You have no consumables.");
}

TEST_F(UIItemViewTest, ADropRedrawsOnlyTheCountOfAKnownStack) {
    user->Items().SetItem(POTION, 1);
    view->Show();
    view->OnItemTabBtnClick(2);

    // The potion already has its slot, so going from 1 to 5 changes a number but not which slots
    // there are. Step gives the view a frame to take up the change.
    user->Items().SetItem(POTION, 5);
    Step();
    EXPECT_EQ(WordsOf("CountText", &Shown("ItemListView")), "5");

    // A kind that the list lacks builds it again.
    user->Items().SetItem(HERB, 3);
    view->OnItemTabBtnClick(1);
    // Ore is of type NORMAL and belongs beside the herb in tab 1, so the open list must grow from
    // 1 entry to 2.
    user->Items().SetItem(ORE, 1);
    Step();
    EXPECT_EQ(view->sortedItemList.size(), 2);
}

TEST_F(UIItemViewTest, ADroppedNewConsumableLightsItsTab) {
    view->Show();
    // The node is found once and read again after the drop, so it is this very dot that has to
    // switch on.
    const Node& dot = *Shown("ItemTabObj").FindDescendant("consumableDot");
    EXPECT_FALSE(dot.ActiveSelf());

    user->Items().SetItem(POTION, 1);
    Step();
    EXPECT_TRUE(dot.ActiveSelf());
}

TEST_F(UIItemViewTest, ANewConsumableGainedUnderAPopupLightsItsTab) {
    user->Items().SetItem(HERB, 2);
    view->Show();
    view->OnItemTabBtnClick(1);
    const Node& dot = *Shown("ItemTabObj").FindDescendant("consumableDot");

    // The herb's popup now covers the view, and the potion arrives while it is up. The dot is read
    // right after the popup is closed, with no Step between, so returning to the view must be
    // enough to light it.
    Tap("IconImage", &Shown("ItemListView"));
    user->Items().SetItem(POTION, 1);
    PressBack();
    EXPECT_TRUE(dot.ActiveSelf());
}

// A new rune or a collection to level up lights the items tab: the rune button shows which way it lies.
TEST_F(UIItemViewTest, TheRuneButtonShowsTheRunesDots) {
    Make<UIReddotManager>();
    Make<OptionManager>();
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    OptionManager::ApplyOptionAll();
    // The conditions below capture this variable by reference, so assigning to it later changes
    // which of them holds. The type is captured by value, because the loop variable is gone after
    // each round.
    ReddotType lit = ReddotType::NONE;
    // The button's node is the parent of both kinds, so either child alone has to light it.
    UIReddotManager::AddChild(ReddotType::MAIN_VIEW_RUNE_BTN_NODE,
                              {ReddotType::GET_NEW_RUNE, ReddotType::RUNE_COLLECTION});
    for (const ReddotType type : {ReddotType::GET_NEW_RUNE, ReddotType::RUNE_COLLECTION}) {
        UIReddotManager::AddCondition(type, [&lit, type] { return lit == type; });
    }
    // The view was built before the dots had a manager to register with.
    view->Hide();
    view->Show();
    // A missing dot counts as off. The checks for a lit dot therefore also prove that the button
    // has one.
    const auto isDotOn = [] {
        const UIReddot* dot = Shown("ItemViewRunePanelBtnObj").GetComponentInChildren<UIReddot>();
        return dot != nullptr && dot->IsRedDotOn();
    };
    StepSeconds(1);
    EXPECT_FALSE(isDotOn());
    for (const ReddotType type : {ReddotType::GET_NEW_RUNE, ReddotType::RUNE_COLLECTION}) {
        lit = type;
        StepSeconds(1);
        EXPECT_TRUE(isDotOn()) << EnumName(type);
    }
}

// The worn sword is of grade 1 and the spare of grade 3, while nothing is worn on the head. One
// click must both replace a worn piece and fill an empty slot. The pointers are read after further
// pieces were added, so the test relies on the records staying where they are.
TEST_F(UIItemViewTest, AutoEquipPutsOnTheBestPieceOfEachType) {
    const UserEquipmentInfo* rusty = user->Equipment().AddEquipment(RUSTY_SWORD, 0, LogSourceType::item_use);
    const UserEquipmentInfo* fine = user->Equipment().AddEquipment(FINE_SWORD, 0, LogSourceType::item_use);
    const UserEquipmentInfo* helm = user->Equipment().AddEquipment(HELM, 0, LogSourceType::item_use);
    user->Equipment().EquipEquipment(rusty->DBKey);
    view->Show();

    view->OnClickAutoEquip();
    EXPECT_TRUE(user->Equipment().IsEquippedEquipment(fine->DBKey));
    EXPECT_TRUE(user->Equipment().IsEquippedEquipment(helm->DBKey));
}

TEST_F(UIItemViewTest, OnlyEmptySlotsKeepsWhatIsWorn) {
    const UserEquipmentInfo* rusty = user->Equipment().AddEquipment(RUSTY_SWORD, 0, LogSourceType::item_use);
    user->Equipment().AddEquipment(FINE_SWORD, 0, LogSourceType::item_use);
    const UserEquipmentInfo* helm = user->Equipment().AddEquipment(HELM, 0, LogSourceType::item_use);
    user->Equipment().EquipEquipment(rusty->DBKey);
    view->Show();

    // One click turns the option on. The grade 3 sword is still the better one, but the weapon
    // slot is taken, so just the helm may be put on.
    view->OnClickNonSlotCheckBox();
    view->OnClickAutoEquip();
    EXPECT_TRUE(user->Equipment().IsEquippedEquipment(rusty->DBKey));
    EXPECT_TRUE(user->Equipment().IsEquippedEquipment(helm->DBKey));
}

/// Material that drops while the manufacture page is shown lights the button of what it now makes, and that
/// recipe moves up among those that can be made, as the page opened afresh shows it.
TEST_F(UIItemViewTest, MaterialThatDropsOnTheManufacturePageLightsWhatItNowMakes) {
    // A recipe's Id is the id of the item it makes. The rusty sword needs 3 herbs and 2 are held,
    // so it lacks one; the fine sword needs 1 ore and has it.
    PutRows(TableManager::ManufactureInfoTable(),
            {{.Id = RUSTY_SWORD, .MatId1 = HERB, .MatValue1 = 3, .Show = true},
             {.Id = FINE_SWORD, .MatId1 = ORE, .MatValue1 = 1, .Show = true}});
    user->Items().SetItem(HERB, 2);
    user->Items().SetItem(ORE, 1);
    UIItemViewManufacture& page =
        *view->GetNode().FindDescendant("ManufactureInfo")->GetComponent<UIItemViewManufacture>();
    page.Init();  // the recipes above came after the view
    view->Show();
    view->OnTabBtnClick(static_cast<int>(UIItemView::TabType::MANUFACTURE));
    // A button that can be pressed and one that cannot differ in their sprite, so the look is told
    // by the sprite's name. The slot is looked up with at, which throws if the recipe has none.
    const auto looksOn = [&](int64_t itemId) {
        const UIButton& button =
            *Shown("ManufactureBtn", &page.manufactureSlotMap.at(itemId)->GetNode()).GetComponent<UIButton>();
        return button.TargetImage->GetSprite().Name() == button.TabOnSpriteName;
    };
    ASSERT_FALSE(looksOn(RUSTY_SWORD));
    // The first name found under the list belongs to its top row, so comparing it with a recipe's
    // own slot tells which recipe leads.
    ASSERT_EQ(WordsOf("NameText", &Shown("ManufactureItemListView")),
              WordsOf("NameText", &page.manufactureSlotMap.at(FINE_SWORD)->GetNode()));

    // With 3 herbs for the 3 needed, both recipes can be made and the rusty sword takes the lead.
    user->Items().SetItem(HERB, 3);
    Step();
    EXPECT_TRUE(looksOn(RUSTY_SWORD));
    EXPECT_EQ(WordsOf("NameText", &Shown("ManufactureItemListView")),
              WordsOf("NameText", &page.manufactureSlotMap.at(RUSTY_SWORD)->GetNode()))
        << "what can be made comes first";
}

TEST_F(UIItemViewTest, TheListEqualsItselfShownAfreshAfterADropASpendAndAPiece) {
    user->Items().SetItem(POTION, 1);
    // Show opens the equipment page, so the item tab has to be chosen again at every opening. The
    // return type is spelled out because a deduced one would be a copy of the view, not a
    // reference to it.
    const auto show = [&]() -> UIStateFollower& {
        view->Show();
        view->OnItemTabBtnClick(2);
        return *view;
    };
    // The order matters: the stack starts at 1, so the first change must raise it before the
    // second can take 2. The last adds a kind that the list does not have yet.
    const std::function<void()> changes[] = {
        [&] { user->Items().AddItemCount(POTION, 4, LogSourceType::none); },
        [&] { user->Items().UseItem(POTION, 2, LogSourceType::none); },
        [&] { user->Items().AddItemCount(ELIXIR, 1, LogSourceType::none); },
    };
    for (const std::function<void()>& change : changes) {
        ExpectViewFollowsTheState(show, change);
    }
}

TEST_F(UIItemViewTest, ThePieceCountPulsesWhenItChangesAndNotAtEveryDropOfTheFight) {
    constexpr int FRAMES_PAST_THE_PULSE = 60;
    user->Equipment().AddEquipment(RUSTY_SWORD, 0, LogSourceType::item_use);
    view->Show();
    // Lets a pulse started by the opening run out. The ASSERT below then makes sure that the text
    // rests at its normal scale, without which the later comparisons would mean nothing.
    Step(FRAMES_PAST_THE_PULSE);
    const Node& count = Shown("EquipmentCountText");
    ASSERT_EQ(count.LocalScale(), Vector3::One());

    user->Items().AddItemCount(POTION, 1, LogSourceType::none);
    Step();
    EXPECT_EQ(count.LocalScale(), Vector3::One()) << "a drop that leaves the count as it was";

    user->Equipment().AddEquipment(HELM, 0, LogSourceType::item_use);
    // A single frame catches the text in the middle of its pulse, before it is back at its normal
    // scale.
    Step();
    EXPECT_NE(count.LocalScale(), Vector3::One()) << "a piece more";
}

TEST_F(UIItemViewTest, TheTabAndTheListsPlaceOutlastADrop) {
    // Enough kinds to make the list much longer than its window, so that it can be scrolled. Their
    // ids run from 9000 to 9199, clear of the fixture's own.
    constexpr int64_t KINDS = 200;
    for (int64_t id = 0; id < KINDS; ++id) {
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = 9000 + id, .ResName = "icon_gold", .Type = ItemType::NORMAL, .Grade = 1}});
        user->Items().SetItem(9000 + id, 1);
    }
    view->Show();
    view->OnItemTabBtnClick(1);
    Step();
    UIReuseScrollView& list = *Shown("ItemListView").GetComponent<UIReuseScrollView>();
    list.ScrollRect().SetVerticalNormalizedPosition(0);
    Step();
    const Vector2 place = list.ScrollRect().ContentPosition();
    // If scrolling had not moved the content, the comparison after the drop would also hold for a
    // list that was thrown back to its start.
    ASSERT_NE(place, Vector2::Zero());

    // Kind 9000 is already held, so its count goes from 1 to 2 and the list keeps its 200 entries.
    user->Items().AddItemCount(9000, 1, LogSourceType::none);
    Step();
    EXPECT_EQ(list.ScrollRect().ContentPosition(), place);
    EXPECT_EQ(view->sortedItemList.size(), KINDS);
}

}  // namespace
}  // namespace ember
