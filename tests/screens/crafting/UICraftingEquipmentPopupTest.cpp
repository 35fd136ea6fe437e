/*
 * Tests the popup that crafts options into the sockets of a piece of equipment for monster eyes,
 * along with its wished options, automatic crafting and the arrows that browse a list of pieces. A
 * test gives the player pieces with Own, stocks eyes, opens the popup on a piece's key, then
 * presses buttons and reads sockets, eyes, sprites or notices. The random source is fixed, so a
 * craft's result does not vary between runs. Wishes live in saved options outside the popup, so
 * they are saved before it opens or taken in by a later SetUI. A list for the arrows is handed
 * over before the opening it is meant for.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "core/save/SecuredPrefs.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/crafting/UIAutoCraftingConfirmPopup.h"
#include "screens/crafting/UICraftingEquipmentOptionPopup.h"
#include "screens/crafting/UICraftingEquipmentPopup.h"
#include "screens/crafting/UICraftingEquipmentPopupSlot.h"
#include "screens/crafting/UICraftingRetryConfirmPopup.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/inventory/UIItemView.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

constexpr int64_t EYES = GameVariables::MonsterEyeId;
constexpr int GRADE = 3;
// Above GRADE, so a wish can ask for more than the test piece can give.
constexpr int MAX_GRADE = 6;
constexpr int64_t FIRST_KEY = 9001;

/// Every draw comes up the same, so a craft rolls the same options each time.
class SteadyRolls final : public RandomSource {
public:
    double NextDouble() override { return 0; }
};

class UICraftingEquipmentPopupTest : public UITest {
protected:
    UICraftingEquipmentPopupTest() {
        SecuredPrefs::Init();
        UseShippedTables();
        Random::SetSource(std::make_unique<SteadyRolls>());
        // Looked up last, because EquipmentOfGrade reads the tables set just above. It stays 0 if
        // no equipment has the grade, which the first test asserts against.
        itemId = EquipmentOfGrade(GRADE);
    }

    static int64_t EquipmentOfGrade(int grade) {
        for (const auto& [id, row] : TableManager::ItemInfoTable()) {
            if (IsEquipmentItemType(row.Type) && row.Grade == grade) {
                return id;
            }
        }
        return 0;
    }

    // Keys count up from FIRST_KEY, so the first piece is 9001 and the next 9002. All pieces share
    // one itemId, and with it one grade and one crafting cost. Their sockets start out as zeros,
    // which stand for no option.
    int64_t Own(int sockets, int upgrade = 0) {
        const int64_t dbKey = FIRST_KEY + nextKey++;
        player->Equipment().AddEquipment(UserEquipmentInfo(dbKey, itemId, upgrade, sockets),
                                         LogSourceType::item_use);
        return dbKey;
    }

    UICraftingEquipmentPopup& Open(int64_t dbKey) {
        CraftingScreens::OpenCraftingPopup(dbKey, nullptr);
        return *UIManagedPanel::Get<UICraftingEquipmentPopup>();
    }

    // Returns a copy, so a list taken before a press can be compared with the sockets after it.
    std::vector<int64_t> SocketsOf(int64_t dbKey) const {
        return player->Equipment().GetEquipment(dbKey)->CraftingStatIdList;
    }
    Decimal Eyes() const { return player->Items().GetItemCount(EYES); }
    // Depends on the item alone: a piece with 1 socket costs as many eyes as one with 3.
    int Cost() const { return CraftingRules::GetCraftingCost(itemId); }

    /// Every stat that the piece can get is wished from the lowest grade: any craft reaches it.
    void WishEveryStat() {
        // Has to run before the popup opens for the popup to know these wishes. Grade 1 is the
        // lowest, so a rolled option of any grade satisfies its stat's wish.
        std::vector<CraftingOptionData> wishes;
        const ItemType type = TableManager::ItemInfoTable().GetValue(itemId)->Type;
        for (const StatType stat : player->Crafting().GetAvailableCraftingStatTypeByItemType(type)) {
            wishes.push_back({stat, 1});
        }
        CommonGame::SaveCraftingOptionList(wishes);
    }

    // Get hands out the panel even while it is not on show, so being open is read from its node
    // and not from the pointer.
    static bool IsOpen() {
        return UIManagedPanel::Get<UICraftingEquipmentPopup>()->GetNode().ActiveInHierarchy();
    }

    /// What each socket row shows: its option, an empty socket, or the lock's words. A grade mark goes with
    /// an open socket only.
    static std::vector<std::string> SocketRows(const UICraftingEquipmentPopup& popup) {
        std::vector<std::string> rows;
        for (const auto* slot : popup.GetNode().GetComponentsInChildren<UICraftingEquipmentPopupSlot>()) {
            const Node& row = slot->GetNode();
            const bool locked = FindShown("LockObj", &row) != nullptr;
            // The two sides must differ: a locked row shows no grade mark, and an open one has to
            // show it. EXPECT is used throughout since ASSERT does not compile in a function that
            // returns a value.
            EXPECT_NE(FindShown("GradeImage", &row) != nullptr, locked);
            if (locked) {
                EXPECT_EQ(FindShown("StatText", &row), nullptr);
                rows.push_back(WordsOf("LockText", &row));
            } else {
                rows.emplace_back(FindShown("StatText", &row) ? "option" : "empty");
            }
        }
        return rows;
    }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
    int64_t itemId = 0;
    int nextKey = 0;
};

TEST_F(UICraftingEquipmentPopupTest, ACraftRollsEverySocketForTheEyesOfTheGrade) {
    ASSERT_NE(itemId, 0);
    const int64_t piece = Own(3);
    // One eye more than the cost, so the count of 1 left shows that exactly one craft was paid,
    // and for all three sockets together.
    player->Items().SetItem(EYES, Cost() + 1);
    Open(piece);

    Tap("CraftingBtn");

    for (const int64_t id : SocketsOf(piece)) {
        EXPECT_NE(id, 0);
    }
    EXPECT_EQ(Cost(), GRADE);
    EXPECT_EQ(Eyes(), 1);
    EXPECT_TRUE(IsTextShown("The options were crafted."));
}

TEST_F(UICraftingEquipmentPopupTest, EachSocketRowShowsItsOptionOrTheUpgradeThatOpensIt) {
    player->Items().SetItem(EYES, Cost());

    // At +9 two sockets are open and crafted; the third opens at +11, the rest only by adding sockets.
    UICraftingEquipmentPopup& crafted = Open(Own(2, 9));
    Tap("CraftingBtn");
    EXPECT_EQ(SocketRows(crafted),
              (std::vector<std::string>{"option", "option", "Opens at +11", "Add a socket to open",
                                        "Add a socket to open", "Add a socket to open"}));

    // A socket bought before +7 stands empty, and the upgrades still to come open the next three.
    PressBack();
    // The bought socket takes the first row and moves the upgrades down by one: 1 bought and 3
    // from upgrades fill four rows, which leaves two to be added. This piece is looked at and not
    // crafted, so the eyes spent above are not missed.
    EXPECT_EQ(SocketRows(Open(Own(1, 0))),
              (std::vector<std::string>{"empty", "Opens at +7", "Opens at +9", "Opens at +11",
                                        "Add a socket to open", "Add a socket to open"}));
}

TEST_F(UICraftingEquipmentPopupTest, TheCraftedSocketsFlashOnceAndTheFlashGoes) {
    const int64_t piece = Own(3);
    player->Items().SetItem(EYES, Cost() * 2);
    UICraftingEquipmentPopup& popup = Open(piece);
    // Counts afresh at each call, so the same lambda sees the flashes appear and go.
    const auto flashes = [&] { return popup.GetNode().GetComponentsInChildren<UIFxRectangle>().size(); };

    Tap("CraftingBtn");
    // One flash for each of the 3 sockets, right after the press and without a step.
    EXPECT_EQ(flashes(), 3u);
    StepSeconds(3);
    EXPECT_EQ(flashes(), 0u) << "a socket still lit as if just crafted";

    Tap("CraftingBtn");
    Tap("CraftingBtn");
    EXPECT_LE(flashes(), 3u) << "one flash a socket, however often it is crafted";
}

TEST_F(UICraftingEquipmentPopupTest, RefusalsSpendNothingAndKeepTheSockets) {
    const struct {
        const char* what;
        int sockets;
        int eyesShort;
        const char* notice;
    } cases[] = {
        {"no socket", 0, 0, "This piece has no socket to craft."},
        // Last, since the offer of the store stays over the popup.
        {"too few eyes", 3, 1, ""},
    };
    for (const auto& c : cases) {
        const int64_t piece = Own(c.sockets);
        const Decimal eyes(Cost() - c.eyesShort);
        player->Items().SetItem(EYES, eyes);
        Open(piece);

        Tap("CraftingBtn");

        // Round brackets make a list of `sockets` zeros: three untouched sockets for the second
        // case, an empty list for the first.
        EXPECT_EQ(SocketsOf(piece), std::vector<int64_t>(c.sockets, 0)) << c.what;
        EXPECT_EQ(Eyes(), eyes) << c.what;
        EXPECT_TRUE(IsOpen()) << c.what;
        // An empty notice means that the case has no words to check.
        if (*c.notice) {
            EXPECT_TRUE(IsTextShown(c.notice)) << c.what;
        }
        // Closes what the case left on top, so that the next one opens its own piece.
        PressBack();
    }
}

TEST_F(UICraftingEquipmentPopupTest, AHoldWithTooFewEyesOffersTheStoreOnce) {
    constexpr double HELD_SECONDS = 3;
    const int64_t piece = Own(3);
    player->Items().SetItem(EYES, Cost() - 1);
    Open(piece);

    // Tap would press and let go at once; a hold needs the touch to begin, time to pass and then a
    // release.
    Point(TouchPhase::Began, RectTransform::Of(Shown("CraftingBtn")).WorldRect().Center());
    StepSeconds(HELD_SECONDS);
    Release();

    // However often the held button acts in 3 seconds, a single offer may stand, and the eyes stay
    // one short as they were.
    EXPECT_EQ(Node::FindComponents<UIConfirmPopup>().size(), 1U);
    EXPECT_EQ(Eyes(), Cost() - 1);
}

TEST_F(UICraftingEquipmentPopupTest, ASecondTapOverAWishedResultAsksInsteadOfCrafting) {
    WishEveryStat();
    const int64_t piece = Own(3);
    // Eyes for two crafts: the first press spends half, so a full Cost left at the end proves that
    // the second press paid for nothing.
    player->Items().SetItem(EYES, Cost() * 2);
    UICraftingEquipmentPopup& popup = Open(piece);

    Tap("CraftingBtn");
    const std::vector<int64_t> crafted = SocketsOf(piece);
    // Without a wish met by the first craft the second press would simply craft again, so the test
    // stops here if none is.
    ASSERT_TRUE(popup.CheckCraftingOption());
    Tap("CraftingBtn");

    EXPECT_EQ(SocketsOf(piece), crafted);
    EXPECT_EQ(Eyes(), Cost());
    EXPECT_TRUE(
        IsTextShown("A wished option stands on this piece. Crafting again replaces it. Craft anyway?"));
}

TEST_F(UICraftingEquipmentPopupTest, AWishAboveThePiecesGradeIsMetByItsOwnGrade) {
    const int64_t piece = Own(3);
    player->Items().SetItem(EYES, Cost());
    UICraftingEquipmentPopup& popup = Open(piece);
    Tap("CraftingBtn");
    // Takes the stat that the first socket really rolled, so the wish below is sure to name a stat
    // on the piece.
    const CraftingStatInfoData* first = TableManager::CraftingStatInfoTable().GetValue(SocketsOf(piece)[0]);
    ASSERT_NE(first, nullptr);

    CommonGame::SaveCraftingOptionList({{first->StatType, MAX_GRADE}});
    // The popup is already open when the wish is saved, and SetUI makes it take the new list in.
    popup.SetUI(piece);

    // A wish for grade 6 counts as one for grade 3 on this piece. A first option rolled at 3 meets
    // it and one at 2 does not, so the expected answer is worked out from the roll.
    EXPECT_EQ(popup.CheckCraftingOption(), first->Grade == GRADE);
}

TEST_F(UICraftingEquipmentPopupTest, AutoCraftingStopsAtAWishAndOffersToGoOn) {
    WishEveryStat();
    const int64_t piece = Own(3);
    player->Items().SetItem(EYES, Cost() * 5);
    UICraftingEquipmentPopup& popup = Open(piece);

    Tap("AutoCraftingBtn");
    Tap("startBtn");
    ASSERT_TRUE(StepUntil([&] { return !popup.IsAutoCrafting(); }));

    // Every stat is wished, so the first craft already stops the run: of eyes for 5 crafts, 15 at
    // a cost of 3, those for 4 are left, which is 12.
    EXPECT_EQ(Eyes(), Cost() * 4);
    EXPECT_TRUE(UIManagedPanel::Get<UICraftingRetryConfirmPopup>()->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(IsTextShown("Auto crafting stopped."));
}

TEST_F(UICraftingEquipmentPopupTest, TheSellPriceRuleRefusesANothingPriceAndClampsItsShare) {
    const int64_t piece = Own(3);
    player->Items().SetItem(EYES, Cost());
    UIAutoCraftingConfirmPopup& confirm = *PushPanel<UIAutoCraftingConfirmPopup>();
    confirm.SetUI(piece, nullptr);

    // Far past the top, so the share stops at 1.0, and 10 more leaves it there.
    confirm.OnPercentBtnClick(999);
    EXPECT_EQ(confirm.PriceRatio(), 1.0f);
    confirm.OnPercentBtnClick(10);
    EXPECT_EQ(confirm.PriceRatio(), 1.0f);
    // A 0 clears the share instead of adding nothing: from 1.0 the -10 after it would otherwise
    // end at 0.9. From 0 the same step down is held at 0.
    confirm.OnPercentBtnClick(0);
    confirm.OnPercentBtnClick(-10);
    EXPECT_EQ(confirm.PriceRatio(), 0.0f);

    confirm.OnOptionTypeBtnClick(static_cast<int>(AutoCraftingOptionType::SELL_PRICE));
    // The share is still 0, so the price comes to nothing. The start is refused with a notice and
    // the popup stays open for another try.
    confirm.OnStartAutoCraftingClick();
    EXPECT_TRUE(IsTextShown("Set a sell price above 0 first."));
    EXPECT_TRUE(confirm.GetNode().ActiveInHierarchy());
}

TEST_F(UICraftingEquipmentPopupTest, ArrowsStepThroughTheOpenersListAndStopAtItsEnds) {
    const int64_t a = Own(3);
    const int64_t b = Own(3);
    // The null entry between the two pieces is passed over, so one step to the right leads from
    // `a` straight to `b`. The list is handed over before Open, as an opening drops a list meant
    // for an earlier one.
    UIManagedPanel::Get<UICraftingEquipmentPopup>()->SetAvailableEquipmentDBKeyList(
        {player->Equipment().GetEquipment(a), nullptr, player->Equipment().GetEquipment(b)});
    UICraftingEquipmentPopup& popup = Open(a);
    // Finds the arrow and its sprite anew each time, since a move changes the look.
    const auto look = [&](const char* arrow) {
        return popup.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    EXPECT_EQ(look("leftArrow"), "button_round_off") << "no piece before the first";
    EXPECT_EQ(look("rightArrow"), "button_round");

    popup.OnLeftBtnClick();
    EXPECT_TRUE(IsTextShown("This is the first piece."));
    popup.OnRightBtnClick();
    EXPECT_EQ(popup.DBKey(), b);
    EXPECT_EQ(look("leftArrow"), "button_round");
    EXPECT_EQ(look("rightArrow"), "button_round_off") << "a move onto the last piece, as if opened on it";
    popup.OnLeftBtnClick();
    EXPECT_EQ(look("leftArrow"), "button_round_off") << "a move onto the first piece, as if opened on it";
    popup.OnRightBtnClick();
    // The second press in a row is the one refused: the popup is on the last piece by then and has
    // to stay there.
    popup.OnRightBtnClick();
    EXPECT_TRUE(IsTextShown("This is the last piece."));
    EXPECT_EQ(popup.DBKey(), b);
    EXPECT_EQ(look("rightArrow"), "button_round_off") << "a move refused at the last piece";
}

/// The inventory's list belongs to the piece's popup that it opened: crafting a piece opened later from the
/// showcase, which hands no list, browses none of it.
TEST_F(UICraftingEquipmentPopupTest, AnOpeningWithoutAListBrowsesNoEarlierOpenersList) {
    const int64_t worn = Own(3);
    // A neighbour for the worn piece, so that the inventory's list has somewhere to step and the
    // right arrow shows.
    Own(3);
    const int64_t shown = Own(3);
    Node* layer = UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW);
    Templates::Instantiate<UIItemView>("UIItemView", layer)->Show();
    Step();
    std::vector<UIEquipmentSlot*> slots = layer->GetComponentsInChildren<UIEquipmentSlot>();
    // The slot must also be active, as a click on a hidden one would not be what a player can do.
    const auto slot = std::ranges::find_if(slots, [&](const UIEquipmentSlot* each) {
        return each->DBKey() == worn && each->GetNode().ActiveInHierarchy();
    });
    ASSERT_NE(slot, slots.end());
    (*slot)->OnSlotClick();
    Step();
    Tap("CraftingBtn");
    const UICraftingEquipmentPopup& popup = *UIManagedPanel::Get<UICraftingEquipmentPopup>();
    ASSERT_NE(FindShown("rightArrow", &popup.GetNode()), nullptr)
        << "the inventory's list, for its own piece";
    // The first press closes the crafting popup and the second the piece's own popup, which leaves
    // the inventory before the showcase piece is opened.
    PressBack();
    Step();
    PressBack();
    Step();

    Ref<UIEquipmentInfoPopup> info = PushPanel<UIEquipmentInfoPopup>();
    info->SetUI(EquipmentOwnerType::SHOWCASE, shown, nullptr);
    Step();
    Tap("CraftingBtn");
    // The same panel object serves both openings, so the reference taken earlier now has to report
    // the new piece; what it kept from the first opening would show in the arrows.
    ASSERT_EQ(popup.DBKey(), shown);
    EXPECT_EQ(FindShown("rightArrow", &popup.GetNode()), nullptr);
    EXPECT_EQ(FindShown("leftArrow", &popup.GetNode()), nullptr);
}

TEST_F(UICraftingEquipmentPopupTest, ArrowsStepOverAPieceGoneSinceTheListWasHanded) {
    const int64_t a = Own(3);
    const int64_t gone = Own(3);
    const int64_t c = Own(3);
    UIManagedPanel::Get<UICraftingEquipmentPopup>()->SetAvailableEquipmentDBKeyList(
        {player->Equipment().GetEquipment(a), player->Equipment().GetEquipment(gone),
         player->Equipment().GetEquipment(c)});
    // Removed after the list was handed over, so the list was made of three pieces while the
    // player owns two. A step right from `a` has to land on `c`, and one left has to come back to
    // `a`.
    player->Equipment().RemoveEquipment(gone, LogSourceType::enhance);
    UICraftingEquipmentPopup& popup = Open(a);

    popup.OnRightBtnClick();
    EXPECT_EQ(popup.DBKey(), c);
    popup.OnLeftBtnClick();
    EXPECT_EQ(popup.DBKey(), a);
}

TEST_F(UICraftingEquipmentPopupTest, EyesThatDropWhileThePopupIsOpenLightTheCraftButton) {
    const int64_t piece = Own(3);
    Open(piece);
    const Node& button = Shown("CraftingBtn");
    // The button counts as lit when its sprite is not the one it uses for its off look, so the
    // test names no sprite itself.
    const auto looksOn = [&] {
        return Ref(button.GetComponent<Image>())->GetSprite().Name() !=
               Ref(button.GetComponent<UIButton>())->TabOffSpriteName;
    };
    // The player has no eyes yet, so the button starts in its off look; otherwise the change below
    // would prove nothing.
    ASSERT_FALSE(looksOn());

    // The fight behind the popup goes on, and a boss drops eyes.
    player->Items().SetItem(EYES, Cost());
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM,
                         DropItemEventData{.ItemId = EYES, .ItemCount = Cost()});
    Step();
    EXPECT_TRUE(looksOn());
}

TEST_F(UICraftingEquipmentPopupTest, TheWishedOptionsStartEmptyAndKeepAChoice) {
    const int64_t piece = Own(3);
    Open(piece);
    Tap("OptionBtn");
    const std::vector<CraftingOptionData> first = CommonGame::GetSavedCraftingOptionList();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], CraftingOptionData{});

    Tap("row1");
    // The search is limited to the picker's list. The row tapped before decides where the choice
    // goes: row1 fills entry 0 of the saved list.
    Tap("UICraftingEquipmentOptionPopupSlot", &Shown("SlotListView"));

    const std::vector<CraftingOptionData> chosen = CommonGame::GetSavedCraftingOptionList();
    EXPECT_NE(chosen[0].Type, StatType::NONE);
    EXPECT_EQ(chosen[0].Grade, 1);
    PressBack();
    // The wish reaches the crafting popup's own map once the option popup is closed over it.
    EXPECT_TRUE(
        UIManagedPanel::Get<UICraftingEquipmentPopup>()->CraftingOptionMap().Contains(chosen[0].Type));
}

// The button always opens its picker, so without wishes it looks at rest rather than refused, and lights once
// a wish is chosen.
TEST_F(UICraftingEquipmentPopupTest, TheWishedOptionsButtonLooksPressableAndLightsWithAWish) {
    Open(Own(3));
    const auto spriteOf = [](std::string_view button) {
        return Ref(Shown(button).GetComponent<Image>())->GetSprite().Name();
    };
    // The refused look is borrowed from the crafting button's off sprite, so the three looks, at
    // rest, refused and lit, are compared with one another and not with fixed names.
    const std::string refusedLook = Ref(Shown("CraftingBtn").GetComponent<UIButton>())->TabOffSpriteName;
    const std::string atRest = spriteOf("OptionBtn");
    EXPECT_NE(atRest, refusedLook);

    Tap("OptionBtn");
    ASSERT_TRUE(UIManagedPanel::Get<UICraftingEquipmentOptionPopup>()->GetNode().ActiveInHierarchy());
    Tap("row1");
    Tap("UICraftingEquipmentOptionPopupSlot", &Shown("SlotListView"));
    PressBack();
    // Makes sure that the wish has arrived in the popup before its button is judged.
    ASSERT_FALSE(UIManagedPanel::Get<UICraftingEquipmentPopup>()->CraftingOptionMap().empty());
    EXPECT_NE(spriteOf("OptionBtn"), atRest);
    EXPECT_NE(spriteOf("OptionBtn"), refusedLook);
}

// A final tower climb closes every panel between its floors, an open picker too: the popup comes back on its
// rows, and a choice goes to the row tapped then.
TEST_F(UICraftingEquipmentPopupTest, TheWishedOptionsOpenOnTheirRowsAfterEveryPanelClosedOverThePicker) {
    const int64_t piece = Own(3);
    Open(piece);
    Tap("OptionBtn");
    // Leaves a choice for the second row pending in the open picker when all panels close.
    Tap("row2");
    ASSERT_NE(FindShown("SelectView"), nullptr);
    UIPanelStackManager::Instance().PopPanelAll();

    Open(piece);
    Tap("OptionBtn");
    EXPECT_EQ(FindShown("SelectView"), nullptr);
    Tap("row1");
    Tap("UICraftingEquipmentOptionPopupSlot", &Shown("SlotListView"));
    const std::vector<CraftingOptionData> chosen = CommonGame::GetSavedCraftingOptionList();
    EXPECT_NE(chosen[0].Type, StatType::NONE);
    // The second entry is still empty, so the choice went to row1 and the row tapped before the
    // panels closed was forgotten.
    EXPECT_EQ(chosen[1], CraftingOptionData{});
}

}  // namespace
}  // namespace ember
