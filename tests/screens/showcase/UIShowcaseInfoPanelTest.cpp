/*
 * Drives the showcase screens over the shipped tables: the panel that pages through cases, the two
 * popups that show one piece, and the list of cases. A test gives the user equipment, opens a
 * panel or popup, acts through its button handlers or by taps, then reads back the user's showcase
 * or the words, sprites, dots and flashes on screen. What is given before the opening is part of
 * the first drawing; for later changes the tests refresh the panel, send a drop event or watch
 * whether the open panel follows. A copy is known by its DBKey, while a placement is looked up by
 * item id.
 */
#include "core/texts/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/showcase/UIShowcaseEquipmentInfoPopup.h"
#include "screens/showcase/UIShowcaseInfoPanel.h"
#include "screens/showcase/UIShowcaseListPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/Flashes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

// Both items belong to the first case: the fill test finds its swords and its helm listed there
// together.
constexpr int64_t SWORD = 10101;
constexpr int64_t HELM = 10201;
// Group ids are taken to run from 1 without gaps, so the id of the last case equals the number of
// cases.
constexpr int FIRST_CASE = 1;

class UIShowcaseInfoPanelTest : public UITest {
protected:
    // The user member is initialised before this body runs, so the manager exists by the time the
    // shipped tables are put to use.
    UIShowcaseInfoPanelTest() { UseShippedTables(); }

    // Returns the key of the new copy, which tells apart two copies of one item, such as a +3 and
    // a +7 sword. The item id must be one that AddEquipment can make a piece of, as its result is
    // dereferenced at once.
    int64_t Give(int64_t itemId, int upgrade) {
        return user.Equipment().AddEquipment(itemId, upgrade, LogSourceType::item_use)->DBKey;
    }

    // The caller gets a plain reference while the local Ref ends here, so it is good only as long
    // as the pushed panel exists.
    UIShowcaseInfoPanel& Open() {
        Ref<UIShowcaseInfoPanel> panel = PushPanel<UIShowcaseInfoPanel>();
        panel->SetUI();
        return *panel;
    }

    // Gives 0 when the item has no placed piece, so a comparison with a real key fails as an
    // ordinary expectation instead of dereferencing null.
    int64_t Placed(int64_t itemId) const {
        const UserEquipmentInfo* piece = user.Showcase().GetShowcaseEquipmentInfo(itemId);
        return piece ? piece->DBKey : 0;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIShowcaseInfoPanelTest, TheArrowsLookOffAtTheFirstAndLastCase) {
    UIShowcaseInfoPanel& panel = Open();
    // Looks the sprite up on each call, so the same lambda serves before and after the paging.
    const auto look = [&](const char* arrow) {
        return panel.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    EXPECT_EQ(look("leftArrow"), "button_round_off") << "no case before the first";
    EXPECT_EQ(look("rightArrow"), "button_round");

    // The count comes from the table, so added cases need no change here. Starting from the first
    // case it takes one click fewer than there are cases: with 4 cases, 3 clicks lead from 1 to 4.
    const int cases = static_cast<int>(TableManager::CachedShowcaseInfoTable().Count());
    for (int step = 1; step < cases; ++step) {
        panel.OnRightBtnClick();
    }
    // Stops the test if the paging ended elsewhere, since the arrow checks below hold for the last
    // case alone.
    ASSERT_EQ(panel.CurGroupId(), cases);
    EXPECT_EQ(look("leftArrow"), "button_round");
    EXPECT_EQ(look("rightArrow"), "button_round_off") << "no case after the last";
}

// A piece tapped in the showcase is shown with its showcase stats, and its button places it or takes it out.
TEST_F(UIShowcaseInfoPanelTest, APieceOfTheShowcaseShowsItsShowcaseStatsAndPlacesIt) {
    const int64_t sword = Give(SWORD, 5);
    Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>();
    popup->SetUI(EquipmentOwnerType::SHOWCASE, sword, nullptr);
    Step();

    const Node& stats = Shown("ShowcaseStatListView");
    // Shown throws for a node that is not on screen, so the throw is the proof that the ordinary
    // stat list is hidden.
    EXPECT_THROW(Shown("StatDescListView"), std::exception);
    EXPECT_EQ(WordsOf("EquipBtn"), "Place");
    // The first two stats count from level 0 and 5; the third waits for level 7.
    EXPECT_EQ(WordsOf("ConditionText", &stats), "From +7");

    popup->OnEquipBtnClick();
    EXPECT_EQ(Placed(SWORD), sword);
}

TEST_F(UIShowcaseInfoPanelTest, AnEmptyCaseShowsNothingToPlaceAndNoRedDot) {
    UIShowcaseInfoPanel& panel = Open();

    EXPECT_EQ(panel.CurGroupId(), FIRST_CASE);
    // The bare call is a check in itself: it throws, and so fails the test, unless the empty
    // notice is on screen.
    Shown("EmptyEquipmentObj");
    EXPECT_TRUE(panel.RegistableEquipment().empty());
    panel.OnLeftBtnClick();
    EXPECT_TRUE(IsTextShown("This is the first case."));
}

TEST_F(UIShowcaseInfoPanelTest, FillingPlacesTheHighestPieceOfEachItem) {
    // The weaker sword is given first, so a fill that simply took the first copy it met would fail
    // the check on the best one.
    Give(SWORD, 3);
    const int64_t best = Give(SWORD, 7);
    const int64_t helm = Give(HELM, 0);
    UIShowcaseInfoPanel& panel = Open();
    EXPECT_TRUE(panel.RegistableEquipment().Find(FIRST_CASE));
    // The list counts copies, not items: two swords and one helm make 3.
    EXPECT_EQ(panel.SortedEquipmentDBKeys().size(), 3U);

    panel.OnEquipAllBtnClick();
    Tap("first");

    EXPECT_EQ(Placed(SWORD), best);
    EXPECT_EQ(Placed(HELM), helm);
    // The +3 sword is still unplaced, but it does not beat the +7 one in the case, so nothing is
    // left to register.
    EXPECT_FALSE(panel.RegistableEquipment().Find(FIRST_CASE));
}

/// The flash of the slots a fill placed marks the moment, and passes as the pieces stay.
TEST_F(UIShowcaseInfoPanelTest, TheFlashOfTheFilledSlotsPasses) {
    Give(SWORD, 3);
    Give(HELM, 0);
    UIShowcaseInfoPanel& panel = Open();

    panel.OnEquipAllBtnClick();
    Tap("first");
    // The first look falls early enough to catch the flashes, one for the sword and one for the
    // helm; 3 seconds later both must be over.
    StepSeconds(0.3);
    EXPECT_EQ(ShownFlashes(Shown("caseSlots")), 2);
    StepSeconds(3);
    EXPECT_EQ(ShownFlashes(Shown("caseSlots")), 0);
}

/// A candidate of the first case lights the fill button, never the arrow to the left; placed from its popup,
/// the piece flashes in its slot with the notice that it was placed.
TEST_F(UIShowcaseInfoPanelTest, APiecePlacedFromItsPopupIsAnnouncedAndTheFirstCaseLightsNoLeftArrow) {
    Give(SWORD, 3);
    UIShowcaseInfoPanel& panel = Open();
    Step();
    EXPECT_TRUE(Shown("EquipAllBtnReddot").GetComponent<UIReddot>()->IsRedDotOn());
    EXPECT_FALSE(Shown("LeftBtnReddot").GetComponent<UIReddot>()->IsRedDotOn());

    UIEquipmentSlot* candidate = Shown("EquipmentListView").GetComponentInChildren<UIEquipmentSlot>();
    // The slot is dereferenced next, so an empty list has to end the test here.
    ASSERT_NE(candidate, nullptr);
    panel.OnEquipmentSlotClick(*candidate);
    Tap("EquipBtn");
    EXPECT_TRUE(IsTextShown(Localization::Dev(TextId{9742})));
    // One piece was placed, so one slot flashes, even though the helm's place in the case is still
    // empty.
    EXPECT_EQ(ShownFlashes(Shown("caseSlots")), 1);
}

TEST_F(UIShowcaseInfoPanelTest, ABetterPieceThanThePlacedOneLightsTheCaseAndAWorseOneDoesNot) {
    // The error is filled by the call and not read here. Had the placing failed, the +5 sword
    // would itself be a candidate and the first check below would fail.
    CanAddEquipmentToShowcaseErrorType error{};
    user.Showcase().AddEquipmentToShowcase(Give(SWORD, 5), error);
    Give(SWORD, 3);
    UIShowcaseInfoPanel& panel = Open();
    EXPECT_FALSE(panel.RegistableEquipment().Find(FIRST_CASE));
    // The placed +5 sword stays in the list beside the spare +3 one.
    EXPECT_EQ(panel.SortedEquipmentDBKeys().size(), 2U);

    Give(SWORD, 7);
    panel.RefreshUI(false);
    EXPECT_TRUE(panel.RegistableEquipment().Find(FIRST_CASE));
}

TEST_F(UIShowcaseInfoPanelTest, APiecePopupUnlocksTheRowsOfItsLevelAndPlacesIt) {
    // Level 6 lies between the conditions: the +5 row is unlocked and drops its condition text,
    // while the +7 and +11 rows still show theirs.
    const int64_t sword = Give(SWORD, 6);
    Ref<UIShowcaseEquipmentInfoPopup> popup = PushPanel<UIShowcaseEquipmentInfoPopup>();
    popup->SetUI(sword);
    EXPECT_TRUE(IsTextShown("From +7"));
    EXPECT_TRUE(IsTextShown("From +11"));
    EXPECT_FALSE(IsTextShown("From +5"));

    Tap("EquipBtn");
    EXPECT_EQ(Placed(SWORD), sword);
    // The popup was the sole panel pushed, so an empty stack means that placing the piece closed
    // it.
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIShowcaseInfoPanelTest, AnOpenPiecePopupShowsWhatAFreshOpeningWouldOncePlacedElsewhere) {
    const int64_t sword = Give(SWORD, 6);
    // The first callback opens the popup. The second places the sword through the rules and not
    // through the popup's button, so the test makes no call on the popup to tell it of the change.
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Ref<UIShowcaseEquipmentInfoPopup> popup = PushPanel<UIShowcaseEquipmentInfoPopup>();
            popup->SetUI(sword);
            return *popup;
        },
        [&] {
            CanAddEquipmentToShowcaseErrorType error{};
            user.Showcase().AddEquipmentToShowcase(sword, error);
        });
}

/// The case chosen in the list is the one the panel then shows, with its own name and pieces; choosing the
/// case shown only closes the list.
TEST_F(UIShowcaseInfoPanelTest, ACaseChosenInTheListIsShownAndTheListCloses) {
    const int64_t sword = Give(SWORD, 3);
    UIShowcaseInfoPanel& panel = Open();
    panel.OnRightBtnClick();
    ASSERT_EQ(panel.CurGroupId(), FIRST_CASE + 1);
    // The table holds a list of rows for each group id, and the name is read from the first of
    // them.
    const auto caseName = [](int groupId) {
        return Localization::Dev(
            TableManager::CachedShowcaseInfoTable().GetValue(groupId)->front()->GroupName);
    };
    // The search is limited to the panel's own node because the rows of the list have a NameText
    // too.
    EXPECT_EQ(WordsOf("NameText", &panel.GetNode()), caseName(FIRST_CASE + 1));

    Tap("listBtn");
    Step();
    Node& list = Shown("ListView");
    const std::vector<UIShowcaseListPopupSlot*> rows =
        list.GetComponentsInChildren<UIShowcaseListPopupSlot>();
    // Guards the use of the first two rows below.
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(WordsOf("NameText", &rows[0]->GetNode()), caseName(FIRST_CASE));
    EXPECT_TRUE(Shown("Reddot", &rows[0]->GetNode()).GetComponent<UIReddot>()->IsRedDotOn())
        << "the first case has a piece to place";
    // Reached without Shown, which would throw if the unlit dot's node were hidden.
    EXPECT_FALSE(rows[1]->GetNode().FindDescendant("Reddot")->GetComponent<UIReddot>()->IsRedDotOn());

    Tap("selectBtn", &rows[0]->GetNode());
    EXPECT_EQ(panel.CurGroupId(), FIRST_CASE);
    // The list was pushed above the panel, so finding the panel on top again shows that the list
    // closed.
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), &panel);
    EXPECT_EQ(WordsOf("NameText", &panel.GetNode()), caseName(FIRST_CASE));
    EXPECT_EQ(panel.SortedEquipmentDBKeys(), std::vector<int64_t>{sword});

    Tap("listBtn");
    Step();
    Tap("selectBtn");
    EXPECT_EQ(panel.CurGroupId(), FIRST_CASE);
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), &panel);
}

/// The fight goes on behind the showcase: a piece of a case that drops is listed at once and lights the fill.
TEST_F(UIShowcaseInfoPanelTest, APieceThatDropsWhileTheShowcaseIsOpenIsListedAtOnce) {
    UIShowcaseInfoPanel& panel = Open();
    Step();
    ASSERT_TRUE(panel.SortedEquipmentDBKeys().empty());

    const int64_t sword = Give(SWORD, 0);
    // The piece is added before the event goes out, so a handler of the drop already finds it
    // among the user's equipment.
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{.ItemId = SWORD, .ItemCount = 1});
    Step();
    EXPECT_EQ(panel.SortedEquipmentDBKeys(), std::vector<int64_t>{sword});
    // FindShown answers null for a hidden node where Shown would throw, which suits a check for
    // absence.
    EXPECT_EQ(FindShown("EmptyEquipmentObj"), nullptr);
    EXPECT_TRUE(Shown("EquipAllBtnReddot").GetComponent<UIReddot>()->IsRedDotOn());
}

/// A piece that drops while the list of cases is open lights its case there, as a fresh list would.
TEST_F(UIShowcaseInfoPanelTest, TheListOfCasesLightsACaseForAPieceThatDropsWhileItIsOpen) {
    UIShowcaseInfoPanel& panel = Open();
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            // The showcase panel stays open underneath; the list is what this click pushes, so it
            // is taken from the top of the stack.
            panel.OnEquipmentListBtnClick();
            return *UIPanelStackManager::Instance().GetLastPanel();
        },
        [&] { Give(SWORD, 3); });
}

/// The showcase rows of a piece stay where the finger left them while the fight behind drops gold, until the
/// next opening.
TEST_F(UIShowcaseInfoPanelTest, TheShowcaseRowsOfAPieceKeepTheirPlaceThroughADrop) {
    const int64_t sword = Give(SWORD, 5);
    Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>();
    popup->SetUI(EquipmentOwnerType::SHOWCASE, sword, nullptr);
    Step();
    ScrollView& list = Ref(Shown("ShowcaseStatListView").GetComponent<UIReuseScrollView>())->ScrollRect();
    // Moves the rows away from their top, where the content position is zero.
    list.SetVerticalNormalizedPosition(0);
    Step();
    const Vector2 place = list.ContentPosition();
    // If the rows fitted the frame, nothing could scroll and the check after the drop would pass
    // without proving anything.
    ASSERT_NE(place, Vector2::Zero()) << "the five rows run past the frame";

    // Gold changes the user's items but not the rows of this sword, so the drop gives no reason to
    // move them.
    user.Items().AddItemCount(GameVariables::GoldItemId, 1, LogSourceType::item_use);
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM,
                         DropItemEventData{.ItemId = GameVariables::GoldItemId, .ItemCount = 1});
    Step();
    EXPECT_EQ(list.ContentPosition(), place);

    // A second SetUI counts as a new opening even though the popup was never closed.
    popup->SetUI(EquipmentOwnerType::SHOWCASE, sword, nullptr);
    Step();
    EXPECT_EQ(list.ContentPosition(), Vector2::Zero()) << "an opening shows the rows from their top";
}

}  // namespace
}  // namespace ember
