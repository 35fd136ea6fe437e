/*
 * Checks the popup that reveals the results of a summon and then offers what to do next: draw
 * again, draw automatically, or open more boxes. A test sets the player's items, opens the popup
 * with results that were drawn or made by hand, and waits for the reveal to end, because the
 * follow-up controls are shown only then. After that it clicks or changes items and compares the
 * currency left, the results and the controls. The merging of large batches and the mapping of
 * boxes to reveals are also checked directly.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "screens/summon/SummonReveal.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/summon/UISummonPopupItemBtnSet.h"
#include "screens/summon/UISummonPopupSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/values/SummonCosts.h"
#include "tests/support/Flashes.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int GEMS = GameVariables::BlueGemItemId;
constexpr int DOLL_TICKETS = GameVariables::SummonDollCostTicket;
// An upper bound on stepping, so that a reveal which does not end fails the test and does not hang
// it.
constexpr double REVEAL_PATIENCE_SECONDS = 60;

class UISummonPopupTest : public UITest {
protected:
    UISummonPopupTest() {
        UseShippedTables();
        SecuredPrefs::Init();
    }

    /// As the store does: draws, then opens the popup with what came up.
    Ref<UISummonPopup> OpenAfterDraw(int count) {
        // The draw fills both values in. The id tells which currency paid, and the popup is given
        // it along with the results. The batch is used without a check, so the player must hold
        // enough for the draw beforehand.
        int costId = 0;
        int costAmount = 0;
        const std::optional<GachaBatch> batch =
            player->GachaDraws().Gacha(SummonType::DOLL, count, LogSourceType::doll, costId, costAmount);
        Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
        popup->SetUI(SummonType::DOLL, costId, batch->results);
        return popup;
    }

    void EndReveal(const Ref<UISummonPopup>& popup) {
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // goes on with its next line.
        ASSERT_TRUE(StepUntil([&] { return !popup->IsRevealing(); }, REVEAL_PATIENCE_SECONDS));
    }

    // Shown throws if no such node is on show. Turning that into false lets a test ask for a
    // control that ought to be hidden.
    static bool IsShown(std::string_view name) {
        try {
            Shown(name);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    Decimal Held(int64_t itemId) const { return player->Items().GetItemCount(itemId); }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(UISummonPopupTest, TheButtonsOfferTheSizesThatThePlayerCanPay) {
    struct Case {
        int tickets;
        int gems;
        std::string first;
        std::string second;
    };
    // The number after each plus pays for the first draw, so the one before it is what the buttons
    // see. 35 tickets offer 35 and the next smaller size, 11. 5 tickets do not reach 11, but the
    // pair does not go below 11 and 1. With no tickets the gems count: 9,900 are enough for 110,
    // while 999 are one short of the 1,000 that 11 draws cost.
    const Case cases[] = {
        {35 + 1, 0, "Summon 35", "Summon 11"},   {990 + 1, 0, "Summon 990", "Summon 110"},
        {5 + 1, 0, "Summon 11", "Summon 1"},     {0, 9900 + 100, "Summon 110", "Summon 35"},
        {0, 999 + 100, "Summon 11", "Summon 1"},
    };
    for (const Case& c : cases) {
        player->Items().SetItem(DOLL_TICKETS, c.tickets);
        player->Items().SetItem(GEMS, c.gems);
        // One draw first, as the player would have made, which takes a ticket or 100 gems.
        Ref<UISummonPopup> popup = OpenAfterDraw(1);
        EndReveal(popup);

        EXPECT_EQ(WordsOf("_textTitle", &Shown("RootSummonBtn")), c.first) << c.tickets << " " << c.gems;
        std::vector<Text*> titles;
        for (Text* text : Node::FindComponents<Text>()) {
            if (text->GetNode().Name() == "_textTitle" && text->GetNode().ActiveInHierarchy()) {
                titles.push_back(text);
            }
        }
        // The second title is read by index below, so the test has to stop here if fewer were
        // found.
        ASSERT_GE(titles.size(), 2u);
        EXPECT_EQ(titles[1]->PlainText(), c.second) << c.tickets << " " << c.gems;
        PopPanel();
    }
}

TEST_F(UISummonPopupTest, ADrawAgainThatCannotBePaidSpendsNothing) {
    // Just the price of the first draw, so nothing is left for the next. The refusal keeps the
    // single old result and leaves the buttons on show.
    player->Items().SetItem(GEMS, 100);
    Ref<UISummonPopup> popup = OpenAfterDraw(1);
    EndReveal(popup);

    EXPECT_FALSE(popup->AfterSummonBtnClick(11, true));
    EXPECT_EQ(Held(GEMS), 0);
    EXPECT_EQ(popup->ResultList().size(), 1u);
    EXPECT_TRUE(Shown("RootSummonBtn").ActiveInHierarchy());
}

TEST_F(UISummonPopupTest, ADrawAgainIsPaidAndRevealed) {
    // 100 gems for the first draw and 1,000 for the next 11 use up the amount exactly.
    player->Items().SetItem(GEMS, 1100);
    Ref<UISummonPopup> popup = OpenAfterDraw(1);
    EndReveal(popup);

    EXPECT_TRUE(popup->AfterSummonBtnClick(11, true));
    EXPECT_EQ(Held(GEMS), 0);
    EXPECT_EQ(popup->ResultList().size(), 11u);
    EXPECT_EQ(popup->LastCostId, GEMS);
    EndReveal(popup);
}

TEST_F(UISummonPopupTest, DrawsAgainThatGiveNothingCostNothing) {
    player->Items().SetItem(GEMS, 1100);
    Ref<UISummonPopup> popup = OpenAfterDraw(1);
    EndReveal(popup);
    // Emptied only after the first draw, which still needs these rows. The next draw then brings
    // up nothing, and the 1,000 gems that would have paid for it must still be there.
    ReplaceRows(TableManager::GachaLevelInfoTable(), {});

    EXPECT_FALSE(popup->AfterSummonBtnClick(11, true));
    EXPECT_EQ(Held(GEMS), 1000);
    EXPECT_TRUE(Shown("RootSummonBtn").ActiveInHierarchy());
}

TEST_F(UISummonPopupTest, AFixedButtonsLargeDrawAsksInThePlayersLanguage) {
    // Built from markup with fixed counts and without results, so the buttons use 36 and 110 and
    // do not work out sizes from what the player holds.
    Node& node = *Build(R"(<UISummonPopup leftSummonCount="36" rightSummonCount="110"/>)",
                        UICanvas::Instance().GetLayerData(CanvasLayerType::POPUP));
    UISummonPopup& popup = *node.GetComponent<UISummonPopup>();
    // Joins the texts of the confirm popup, so the check does not depend on which of them holds
    // the question.
    const auto question = [] {
        std::string words;
        for (const Text* text :
             UIConfirmPopupManager::GetNowConfirmPopup()->GetNode().GetComponentsInChildren<Text>()) {
            words += text->PlainText() + " ";
        }
        return words;
    };
    popup.LeftSummonBtn();
    Step();
    EXPECT_THAT(question(), testing::HasSubstr("Go ahead with 36 draws?"));
    // The first question is taken off so that the second search reads the new one.
    PopPanel();
    popup.RightSummonBtn();
    Step();
    EXPECT_THAT(question(), testing::HasSubstr("Go ahead with 110 draws?"));
}

TEST_F(UISummonPopupTest, TheBackKeyWaitsForTheReveal) {
    // The exact price of 11 draws, which leaves a reveal long enough to press the back key in.
    player->Items().SetItem(GEMS, 1000);
    Ref<UISummonPopup> popup = OpenAfterDraw(11);
    ASSERT_TRUE(popup->IsRevealing());

    PressBack();
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());

    EndReveal(popup);
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

// A window pushed over the popup, as the tower's after its floor's result, hides it and so ends its routine.
TEST_F(UISummonPopupTest, ARevealHiddenUnderAWindowEndsOnceThePopupShowsAgain) {
    player->Items().SetItem(GEMS, 1000);
    Ref<UISummonPopup> popup = OpenAfterDraw(11);
    // Stops partway through. The assertion makes sure that the window interrupts a running reveal
    // and not a finished one.
    StepSeconds(0.3);
    ASSERT_TRUE(popup->IsRevealing());

    Node* window = Node::Create("window", UICanvas::Instance().GetLayerData(CanvasLayerType::PANEL));
    window->SetActive(false);
    UIManagedPanel& windowPanel = *window->AddComponent<UIManagedPanel>();
    // Set before the push, since it is this type of panel that hides the popup below it.
    windowPanel.Type = PanelType::Window;
    PushPanel(windowPanel);
    StepSeconds(1);
    ASSERT_FALSE(popup->GetNode().ActiveInHierarchy());
    PopPanel();

    EndReveal(popup);
    EXPECT_TRUE(Shown("RootSummonBtn").ActiveInHierarchy());
    EXPECT_TRUE(Shown("closeButton").GetComponent<Button>()->Interactable());
}

TEST_F(UISummonPopupTest, AutomaticDrawingKeepsToItsCurrency) {
    // 12 tickets cover the first draw and one more of 11. The gems could pay for many further
    // draws, so an unchanged amount shows that the automatic drawing did not move on to them.
    player->Items().SetItem(DOLL_TICKETS, 12);
    player->Items().SetItem(GEMS, 100'000);
    Ref<UISummonPopup> popup = OpenAfterDraw(1);
    popup->OnAutoGachaBtnClick();
    ASSERT_TRUE(popup->IsAutoGachaState());

    // The tickets pay for 11 more, and then the gems would pay, but it stops.
    ASSERT_TRUE(
        StepUntil([] { return UIConfirmPopupManager::GetNowConfirmPopup(); }, REVEAL_PATIENCE_SECONDS));
    EXPECT_EQ(Held(DOLL_TICKETS), 0);
    EXPECT_EQ(Held(GEMS), 100'000);
    EXPECT_EQ(popup->ResultList().size(), 11u);
}

// As the draw that runs out of its currency names it, the one that finds the storage full says so.
TEST_F(UISummonPopupTest, AutomaticDrawingStoppedByAFullStorageSaysSo) {
    struct Case {
        SummonType type;
        LogSourceType source;
        std::function<void(int64_t drawn)> fill;
        std::string told;
    };
    const Case cases[] = {
        {SummonType::SKILL_STONE, LogSourceType::skill_stone,
         [this](int64_t stone) {
             // Counts again after each addition and stops at the limit, so it works from whatever
             // number the player already has.
             while (player->SkillStones().GetUserSkillStoneCount() < GameVariables::MaxSkillStoneCount) {
                 player->SkillStones().AddSkillStone(stone);
             }
         },
         "Your skill stone storage is full."},
        {SummonType::RUNE, LogSourceType::accessory_summon,
         [this](int64_t rune) {
             while (player->RuneEquipment().GetTotalRuneCount() < GameVariables::MaxRuneCount) {
                 player->Runes().AddRune(rune, 0);
             }
         },
         "Your rune storage is full."},
    };
    for (const Case& c : cases) {
        // Tickets for many draws of the smallest size, of which one is drawn as the player would have.
        const SummonCost& smallest = CommonGame::SummonGachaDataDic().Find(c.type)->costs.front();
        player->Items().SetItem(smallest.ticketId, 100);
        int costId = 0;
        int costAmount = 0;
        const std::optional<GachaBatch> batch =
            player->GachaDraws().Gacha(c.type, smallest.summonAmount, c.source, costId, costAmount);
        ASSERT_TRUE(batch) << c.told;
        // Taken after the one paid draw, so any further draw would show as a difference at the
        // end.
        const Decimal heldAfterOne = Held(costId);
        Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
        popup->SetUI(c.type, costId, batch->results);
        // Filled only now, because a full storage would already have stopped the first draw. The
        // id of a drawn result serves as a valid one to fill up with.
        c.fill(batch->results.front().Id);
        // The button is a toggle. If automatic drawing is already on, another click would switch
        // it off.
        if (!popup->IsAutoGachaState()) {
            popup->OnAutoGachaBtnClick();
        }
        EndReveal(popup);

        EXPECT_TRUE(StepUntil([&] { return IsTextShown(c.told); }, 2))
            << "the drawing stopped without a word";
        EXPECT_EQ(Held(costId), heldAfterOne) << "the full storage stops the drawing: " << c.told;
        PopPanel();
    }
}

TEST_F(UISummonPopupTest, AutomaticDrawingSwitchedOffWhileItWaitsDrawsNoMore) {
    player->Items().SetItem(GEMS, 100'000);
    Ref<UISummonPopup> popup = OpenAfterDraw(1);
    popup->OnAutoGachaBtnClick();
    EndReveal(popup);

    // Between the end of a reveal and the next draw.
    popup->OnAutoGachaBtnClick();
    ASSERT_FALSE(popup->IsAutoGachaState());
    StepSeconds(2);
    // Only the first draw's 100 gems are gone, so the draw that was waiting has been dropped and
    // not just delayed.
    EXPECT_EQ(Held(GEMS), 100'000 - 100);
    EXPECT_FALSE(popup->IsRevealing());
    EXPECT_TRUE(Shown("RootSummonBtn").ActiveInHierarchy());
}

TEST_F(UISummonPopupTest, EachKindEndsWithItsOwnFollowUp) {
    // All three are checked in every case, so a control left over from another kind fails as
    // surely as a missing one.
    const std::string controls[] = {"RootSummonBtn", "ManufactureBtnSet", "ItemBtnSet"};
    struct Case {
        SummonType type;
        /// The one control that the end of the reveal shows; empty for none.
        std::string control;
    };
    const Case cases[] = {
        {SummonType::DOLL, "RootSummonBtn"},
        {SummonType::MANUFACTURE, "ManufactureBtnSet"},
        {SummonType::UNBOX_GACHA_ITEM, "ItemBtnSet"},
        {SummonType::UNBOX_ITEM, ""},
    };
    for (const Case& c : cases) {
        Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
        popup->SetUI(c.type, GameVariables::UpgradeStoneItemId,
                     {SummonData(SummonItemType::ITEM, GameVariables::UpgradeStoneItemId, 1, 0)});
        EndReveal(popup);

        for (const std::string& control : controls) {
            EXPECT_EQ(IsShown(control), control == c.control) << control << " after " << EnumName(c.type);
        }
        popup->OnBackBtnClick();
    }
}

TEST_F(UISummonPopupTest, TheFollowUpShowsWhatAFreshOpeningWouldAfterAnyChange) {
    constexpr int64_t BOX = GameVariables::UpgradeStoneItemId;
    struct Change {
        const char* what;
        SummonType type;
        std::function<void()> make;
    };
    // Each change moves something that the follow-up shows, starting from no tickets, 1,100 gems
    // and 3 boxes. 36 tickets make the larger draws payable by ticket, spending 1,000 gems leaves
    // 100, the price of one draw, and 2 more boxes raise the number that can be opened to 5.
    const std::vector<Change> changes = {
        {"tickets drop in the fight behind it", SummonType::DOLL,
         [&] { player->Items().AddItemCount(DOLL_TICKETS, 36, LogSourceType::item_use); }},
        {"gems are spent elsewhere", SummonType::DOLL,
         [&] { player->Items().UseItem(GEMS, 1000, LogSourceType::item_use); }},
        {"more boxes drop", SummonType::UNBOX_GACHA_ITEM,
         [&] { player->Items().AddItemCount(BOX, 2, LogSourceType::item_use); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // All three amounts are set again for each case, since the change before it altered one of
        // them.
        player->Items().SetItem(DOLL_TICKETS, 0);
        player->Items().SetItem(GEMS, 1100);
        player->Items().SetItem(BOX, 3);
        const auto openAfterReveal = [&]() -> UIManagedPanel& {
            Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
            popup->SetUI(change.type, BOX, {SummonData(SummonItemType::ITEM, BOX, 1, 0)});
            // The popup is handed over only after its reveal, as the controls to compare are not
            // shown before.
            EndReveal(popup);
            return *popup;
        };
        ExpectFollowsTheState(openAfterReveal, change.make);
    }
}

TEST_F(UISummonPopupTest, TheCountOfBoxesChosenOutlastsADropAndShrinksToWhatIsLeft) {
    constexpr int64_t BOX = GameVariables::UpgradeStoneItemId;
    player->Items().SetItem(BOX, 5);
    Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
    popup->SetUI(SummonType::UNBOX_GACHA_ITEM, BOX, {SummonData(SummonItemType::ITEM, BOX, 1, 0)});
    EndReveal(popup);
    // Adding 10 to the count stops at the 5 boxes held. A drop of 10 raises only the top, giving
    // 5/15. Using 12 leaves 3, below the chosen 5, so the count shrinks with the top to 3/3.
    Ref(Shown("ItemBtnSet").GetComponent<UISummonPopupItemBtnSet>())->OnCountBtnClick(10);
    ASSERT_EQ(WordsOf("GaugeText", &Shown("ItemBtnSet")), "5/5");

    player->Items().AddItemCount(BOX, 10, LogSourceType::item_use);
    Step();
    EXPECT_EQ(WordsOf("GaugeText", &Shown("ItemBtnSet")), "5/15");

    player->Items().UseItem(BOX, 12, LogSourceType::item_use);
    Step();
    EXPECT_EQ(WordsOf("GaugeText", &Shown("ItemBtnSet")), "3/3");
}

// Once the last box is open there is nothing left to choose: the refusal says what is missing.
TEST_F(UISummonPopupTest, OpeningMoreOnceNoBoxIsLeftSaysNoneIsHeld) {
    constexpr int64_t DOLL_BOX = 540;
    // Makes sure that the shipped table still has a doll box under this id; otherwise the reveal
    // type used below would not fit the item.
    ASSERT_EQ(TableManager::ItemInfoTable().GetValue(DOLL_BOX)->LinkType, ItemLinkType::GACHA_DOLL);
    player->Items().SetItem(DOLL_BOX, 0);
    const int64_t doll = TableManager::DollInfoTable().Values().front().Id;
    Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
    popup->SetUI(SummonType::UNBOX_GACHA_DOLL, DOLL_BOX, {SummonData(SummonItemType::DOLL, doll, 1, 0)});
    EndReveal(popup);
    auto& boxes = *Shown("ItemBtnSet").GetComponent<UISummonPopupItemBtnSet>();
    // With none held, this click must not make up a box to open, and the use that follows has to
    // be refused with a notice.
    boxes.OnCountBtnClick(1);
    boxes.OnUseItemBtnClick();
    Step();

    EXPECT_EQ(LastNotice(), "You do not have enough of this item.") << "nothing is left to choose";
}

/// The white flashes of a result that changes mark each change, and pass once it is shown.
TEST_F(UISummonPopupTest, TheFlashesOfAChangingResultPass) {
    constexpr double FLASH_PASSED_SECONDS = 3;
    constexpr int UPGRADED = 1;
    Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
    // An upgraded piece of equipment is first shown plain, then changes into what came up.
    popup->SetUI(SummonType::MANUFACTURE, GameVariables::UpgradeStoneItemId,
                 {SummonData(SummonItemType::ITEM, GameVariables::UpgradeStoneItemId, 1, UPGRADED)});
    // The highest number of flashes seen at any step. They come and go during the reveal, so a
    // single look at its end could miss them all.
    int most = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            most = std::max(most, ShownFlashes(popup->GetNode()));
            return !popup->IsRevealing();
        },
        REVEAL_PATIENCE_SECONDS));
    EXPECT_GT(most, 0) << "the change flashed nothing";

    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(popup->GetNode()), 0) << "the change still pulses over the result";
}

TEST_F(UISummonPopupTest, ALargeBatchIsMergedByWhatCameUp) {
    // Results merge if both type and id agree. The two runes 101 become one with count 1 + 2 = 3
    // and keep the 3 of the last field, in the place of the first of them. The doll 101 shares
    // only the id and stays apart.
    const std::vector<SummonData> results = {
        SummonData(SummonItemType::RUNE, 101, 1, 0), SummonData(SummonItemType::RUNE, 102, 1, 0),
        SummonData(SummonItemType::RUNE, 101, 2, 3), SummonData(SummonItemType::DOLL, 101, 1, 0)};

    const std::vector<SummonData> merged = SummonReveal::MergeBulkResults(results);

    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], SummonData(SummonItemType::RUNE, 101, 3, 3));
    EXPECT_EQ(merged[1], SummonData(SummonItemType::RUNE, 102, 1, 0));
    EXPECT_EQ(merged[2], SummonData(SummonItemType::DOLL, 101, 1, 0));
    // 35 results are the most that still get the effects; from 36 on they are left out.
    EXPECT_TRUE(SummonReveal::IsEffectMode(std::vector<SummonData>(35)));
    EXPECT_FALSE(SummonReveal::IsEffectMode(std::vector<SummonData>(36)));
}

TEST_F(UISummonPopupTest, EveryKindOfALargeBatchHasASlotTheRarestFirst) {
    // The commonest first, as a draw of many would bring them up.
    std::vector<const RuneInfoData*> rows;
    for (const auto& [id, row] : TableManager::RuneInfoTable()) {
        rows.push_back(&row);
    }
    std::ranges::stable_sort(rows, {}, &RuneInfoData::Grade);
    std::vector<SummonData> results;
    for (const RuneInfoData* row : rows) {
        // Two of each kind, so that merging has to give one slot with a count of 2 per kind.
        results.insert(results.end(), 2, SummonData(SummonItemType::RUNE, row->Id, 1, 0));
    }
    // More kinds than this constant are needed, or the test would not show that kinds beyond it
    // also get a slot.
    ASSERT_GT(rows.size(), static_cast<size_t>(SummonReveal::BULK_RESULT_COUNT));

    Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
    popup->SetUI(SummonType::RUNE, 0, results);
    EndReveal(popup);

    std::vector<int> grades;
    for (const UISummonPopupSlot* slot : popup->GetNode().GetComponentsInChildren<UISummonPopupSlot>()) {
        EXPECT_EQ(slot->CurSummonData().Count, 2);
        grades.push_back(TableManager::RuneInfoTable().GetValue(slot->CurSummonData().Id)->Grade);
    }
    ASSERT_EQ(grades.size(), rows.size());
    EXPECT_EQ(grades.front(), rows.back()->Grade);
    // With greater as the order, sorted means that grades never rise from one slot to the next;
    // equal grades may follow each other.
    EXPECT_TRUE(std::ranges::is_sorted(grades, std::greater<>()));
}

/// The bolt that changes a result comes in from the far side on the right half of the results.
TEST_F(UISummonPopupTest, TheStrikeOnASlotRightOfTheMiddleIsMirrored) {
    constexpr int COLUMNS = 5;
    constexpr int TOP_GRADE = 6;
    constexpr std::string_view STRIKE = "UI_Fx_Lightning07_noloop";
    Make<ResourceManager>();
    const auto top = std::ranges::find_if(TableManager::DollInfoTable(),
                                          [](const auto& entry) { return entry.second.Grade == TOP_GRADE; });
    ASSERT_NE(top, TableManager::DollInfoTable().end());
    // A doll of the top grade always changes, so each slot of the first row is struck.
    const std::vector<SummonData> results(COLUMNS, SummonData(SummonItemType::DOLL, top->second.Id, 1, 0));
    Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
    popup->SetUI(SummonType::DOLL, 0, results);
    EndReveal(popup);

    std::vector<bool> mirrored;
    for (UISummonPopupSlot* slot : popup->GetNode().GetComponentsInChildren<UISummonPopupSlot>()) {
        bool any = false;
        // The effect is looked for among the children of the slot's parent, as it lies beside the
        // slot and not under it. A negative x scale is what mirrors it.
        for (const Node* fx : slot->GetNode().Parent()->Children()) {
            any = any || (fx->Name() == STRIKE && fx->LocalScale().x < 0);
        }
        mirrored.push_back(any);
    }
    // In a row of five the middle is index 2, which is not mirrored; only 3 and 4 lie to its
    // right.
    EXPECT_EQ(mirrored, (std::vector<bool>{false, false, false, true, true}));
}

TEST(SummonRevealTest, EachKindOfBoxHasItsOwnReveal) {
    EXPECT_EQ(SummonReveal::BoxSummonType(ItemLinkType::GACHA_ITEM), SummonType::UNBOX_GACHA_ITEM);
    EXPECT_EQ(SummonReveal::BoxSummonType(ItemLinkType::GACHA_RUNE), SummonType::UNBOX_GACHA_RUNE);
    EXPECT_EQ(SummonReveal::BoxSummonType(ItemLinkType::GACHA_DOLL), SummonType::UNBOX_GACHA_DOLL);
    EXPECT_EQ(SummonReveal::BoxSummonType(ItemLinkType::GACHA_ARTIFACT), SummonType::UNBOX_GACHA_ARTIFACT);
    EXPECT_EQ(SummonReveal::BoxSummonType(ItemLinkType::GACHA_FOOD), SummonType::UNBOX_GACHA_FOOD);
    // A link type that is not a box has no reveal, so callers get an empty optional and have to
    // check for it.
    EXPECT_EQ(SummonReveal::BoxSummonType(ItemLinkType::NONE), std::nullopt);
}

}  // namespace
}  // namespace ember
