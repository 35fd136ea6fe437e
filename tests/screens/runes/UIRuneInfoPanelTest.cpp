/*
 * Tests the rune window and its composition page by pressing their buttons and reading back the
 * player's runes, items and notices. The first fixture puts runes into the player's records before
 * the window opens, and the tests then wear, summon or compose them. The second builds on it:
 * OpenWith goes through the window to the composition page, and its helpers choose runes by
 * handler or by simulated touch. The arithmetic throughout is that four runes make one composition
 * and that a single go takes at most 35 compositions.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/options/OptionManager.h"
#include "engine/base/Random.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneDrawRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/runes/UIRuneInfoPanel.h"
#include "screens/runes/UIRuneInfoPanelComposePage.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/runes/info/UIRuneInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "tools/drive/ScreenReport.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

class UIRuneInfoPanelTest : public UITest {
protected:
    UIRuneInfoPanelTest() { UseShippedTables(); }

    /// The first rune of the table of that kind and grade.
    static int64_t RuneOf(RuneType type, int grade) {
        // The first match in table order wins, so a given kind and grade lead to the same rune
        // throughout a test. A pair that the table lacks gives 0, which is no rune to add.
        for (const auto& [id, row] : TableManager::RuneInfoTable()) {
            if (row.RuneType == type && row.Grade == grade) {
                return id;
            }
        }
        return 0;
    }

    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    int WornCount() const { return static_cast<int>(player->RuneEquipment().GetEquippedRuneMap().Count()); }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(UIRuneInfoPanelTest, WearingTheBestFillsEveryPlaceThatARuneFits) {
    player->Runes().AddRune(RuneOf(RuneType::RING, 1), 0);
    player->Runes().AddRune(RuneOf(RuneType::RING, 3), 0);
    player->Runes().AddRune(RuneOf(RuneType::NECKLACE, 2), 0);
    PushPanel<UIRuneInfoPanel>();

    Tap("autoEquipBtn");

    // The two rings go to two different places and the necklace to its own, so all three are worn
    // although the rings differ in grade.
    EXPECT_EQ(WornCount(), 3);
    EXPECT_EQ(LastNotice(), "The best ones are now equipped.");
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIRuneInfoPanelTest, ASummonChargesThePriceItsConfirmShowed) {
    constexpr int64_t GEMS = GameVariables::BlueGemItemId;
    constexpr int64_t TICKET = GameVariables::SummonRuneCostTicket;
    constexpr int DRAWS = 11;
    constexpr int PRICE = 1000;
    // The player holds exactly the price, so a balance of 0 afterwards proves that this amount was
    // charged and no other.
    player->Items().SetItem(GEMS, PRICE);
    PushPanel<UIRuneInfoPanel>();
    Tap("_buttonSummon");
    // Tickets that come while the confirm is open are not spent in place of the gems it asked for.
    player->Items().SetItem(TICKET, DRAWS);
    Tap("buy");
    Step();

    EXPECT_EQ(player->Items().GetItemCount(GEMS), 0);
    EXPECT_EQ(player->Items().GetItemCount(TICKET), DRAWS);
}

TEST_F(UIRuneInfoPanelTest, OnlyEmptyPlacesKeepWhatIsWorn) {
    player->Runes().AddRune(RuneOf(RuneType::NECKLACE, 1), 0);
    const int64_t worn = player->RuneEquipment().GetUserRuneList(RuneType::NECKLACE).front()->DBKey;
    // The lower rune has to be worn before the better one arrives, or there would be nothing for
    // the automatic choice to keep.
    ASSERT_TRUE(player->RuneEquipment().EquipRune(worn));
    player->Runes().AddRune(RuneOf(RuneType::NECKLACE, 4), 0);
    PushPanel<UIRuneInfoPanel>();

    // The box limits automatic wearing to empty places. The necklace place is taken, so the grade
    // 4 necklace stays in the bag.
    Tap("checkBox");
    Tap("autoEquipBtn");

    EXPECT_EQ(player->RuneEquipment().GetEquippedRuneMap().At(RuneEquipType::NECKLACE), worn);
}

TEST_F(UIRuneInfoPanelTest, ComposingAllWithTooFewRunesSaysSo) {
    // Three runes are one short of the four that a composition takes.
    for (int i = 0; i < 3; ++i) {
        player->Runes().AddRune(RuneOf(RuneType::RING, 1), 0);
    }
    Ref<UIRuneInfoPanel> panel = PushPanel<UIRuneInfoPanel>();
    panel->OnComposeAllBtnClick();
    Tap("first");
    // Time passes before the result is read, as composing may go on over several frames after the
    // confirm.
    StepSeconds(1);

    EXPECT_EQ(LastNotice(), "There are no runes to compose.");
    EXPECT_EQ(player->RuneEquipment().GetTotalRuneCount(), 3);
}

TEST_F(UIRuneInfoPanelTest, ComposingAllUsesFourRunesOfAGradeForOne) {
    for (int i = 0; i < 4; ++i) {
        player->Runes().AddRune(RuneOf(RuneType::RING, 1), 0);
    }
    Ref<UIRuneInfoPanel> panel = PushPanel<UIRuneInfoPanel>();
    panel->OnComposeAllBtnClick();
    Tap("first");
    StepSeconds(1);

    // All four runes are used up and one is made, so the total falls from 4 to 1 whatever grade
    // comes out.
    EXPECT_EQ(player->RuneEquipment().GetTotalRuneCount(), 1);
}

/// Every roll of a composition succeeds.
class SucceedingRolls final : public RandomSource {
public:
    double NextDouble() override { return 0.999; }
};

TEST_F(UIRuneInfoPanelTest, ComposingAllEndsWhenNoRuneOfTheGradeAboveExists) {
    constexpr int64_t LONE_RING = 9001;
    // The table is emptied before the single row goes in, which leaves the game with one rune in
    // all and nothing of grade 2 to compose into.
    ReplaceRows(TableManager::RuneInfoTable(), {});
    PutRows(TableManager::RuneInfoTable(), {{.Id = LONE_RING, .RuneType = RuneType::RING, .Grade = 1}});
    for (int i = 0; i < 4; ++i) {
        // The four runes share one table id but are separate runes of the player, so the group of
        // four is complete and just the result is lacking.
        player->Runes().AddRune(LONE_RING, 0);
    }
    Random::SetSource(std::make_unique<SucceedingRolls>());
    Ref<UIRuneInfoPanel> panel = PushPanel<UIRuneInfoPanel>();
    panel->OnComposeAllBtnClick();
    Tap("first");
    StepSeconds(1);

    EXPECT_EQ(LastNotice(), "There are no runes to compose.");
    // The runes must survive: a run that used them up before looking for a result would leave
    // fewer than 4.
    EXPECT_EQ(player->RuneEquipment().GetTotalRuneCount(), 4);
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

// A rune that drops shows a red dot, which closing the window puts out: the drop is held in the next test.
TEST_F(UIRuneInfoPanelTest, TheOpenWindowFollowsTheWornRunesAndTheLevel) {
    player->Runes().AddRune(RuneOf(RuneType::EAR_RING, 1), 0);
    // The key is copied out here because the first change below needs it after the window has
    // opened.
    const int64_t held = player->RuneEquipment().GetUserRuneList(RuneType::EAR_RING).front()->DBKey;
    // The new earring's dot is put out before the window opens, so that it cannot differ between
    // the open window and one opened afresh.
    player->RuneEquipment().ShowOffRuneReddotAll();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes share one player and add up: by the time the level rises, the earring is already
    // worn. A new case therefore has to make a difference on top of those before it.
    const std::vector<Change> changes = {
        {"a rune is worn elsewhere", [&] { player->RuneEquipment().EquipRune(held); }},
        {"the level that upgrading all needs is reached",
         [&] { player->Character().SetUserLevel(GameVariables::OpenUpgradeAllRuneLevel); }},
    };
    for (const Change& change : changes) {
        // The trace adds the name of the change to a failure, as both cases run through the same
        // check.
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *PushPanel<UIRuneInfoPanel>(); },
                              change.make);
    }
}

TEST_F(UIRuneInfoPanelTest, ARuneThatDropsJoinsTheChosenTabsList) {
    player->Runes().AddRune(RuneOf(RuneType::RING, 1), 0);
    Ref<UIRuneInfoPanel> panel = PushPanel<UIRuneInfoPanel>();
    // The tab is chosen before the second rune drops, so the refreshed list has to keep the filter
    // as well as pick up the rune.
    panel->OnTabBtnClick(static_cast<int>(RuneType::RING));
    Step();

    player->Runes().AddRune(RuneOf(RuneType::RING, 2), 0);
    Step();

    // Both runes are rings of different grades; the count shows that the new one arrived and the
    // loop that nothing else did.
    EXPECT_EQ(panel->SortedRuneList().size(), 2u);
    for (const UserRuneInfo& rune : panel->SortedRuneList()) {
        EXPECT_EQ(TableManager::RuneInfoTable().TryGetValue(rune.RuneId)->RuneType, RuneType::RING);
    }
}

// The collection's dot lights the way into the window; inside it the collection button carries it.
TEST_F(UIRuneInfoPanelTest, TheCollectionButtonShowsTheCollectionsDot) {
    ExpectDotFollowsItsRule(ReddotType::RUNE_COLLECTION, "CollectionBtn", [] {
        PushPanel<UIRuneInfoPanel>()->OnTabBtnClick(static_cast<int>(RuneType::NONE));
    });
}

// Inheriting needs +30, so every rune inherited into ten times or more shows a two-digit star beside "+30".
TEST_F(UIRuneInfoPanelTest, AManyTimesInheritedRuneShowsItsStarClearOfItsUpgrade) {
    constexpr int INHERITED_SETS = 16;
    player->Runes().AddRune(RuneOf(RuneType::EAR_RING, 6), 0);
    const auto earrings = player->RuneEquipment().GetUserRuneList(RuneType::EAR_RING);
    ASSERT_EQ(earrings.size(), 1U);
    // The list holds pointers, so the writes below change the player's own rune. They come before
    // the window opens, which then draws the finished rune.
    UserRuneInfo& rune = *earrings.front();
    rune.Upgrade = GameVariables::MaxRuneUpgradeLevel;
    // The stat map is read through begin() just below, which needs at least one entry.
    ASSERT_FALSE(rune.StatLevelMap.empty());
    const int64_t statId = RuneRules::GetRuneStatIdByStatType(rune.StatLevelMap.begin()->first, 1);
    // The list gets 16 equal sets of one stat each. The number of sets is what the star shows, so
    // 16 gives the two digits the test needs.
    rune.InheritStatIdList.assign(INHERITED_SETS, {statId});

    PushPanel<UIRuneInfoPanel>();

    // Matching against an empty list, and not just testing a flag, makes a failure print the
    // faults that were found.
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
}

// Adds the way to the composition page and the means to choose runes there, on top of the window's
// own fixture.
class UIRuneComposePageTest : public UIRuneInfoPanelTest {
protected:
    /// Opens the composition page on grade 1, with that many free runes of it.
    UIRuneInfoPanelComposePage& OpenWith(int runes) {
        // The runes are added before the window opens, so the page starts with all of them. A
        // count of 0 is allowed and gives a page without runes.
        for (int i = 0; i < runes; ++i) {
            player->Runes().AddRune(RuneOf(RuneType::RING, 1), 0);
        }
        PushPanel<UIRuneInfoPanel>();
        Tap("ComposeBtn");
        return *Shown("ComposePage").GetComponent<UIRuneInfoPanelComposePage>();
    }

    /// A finger on the first card of the list for that long, then lifted.
    void PressFirstCard(double seconds) {
        // The spot is worked out once, so the finger goes down and comes up at the same place even
        // if the list moves in between.
        const Vector2 at = Shown("UIRuneSlot", &Shown("RuneSlotListView"))
                               .GetComponent<RectTransform>()
                               ->WorldRect()
                               .Center();
        Point(TouchPhase::Began, at);
        // The time between touching and lifting is all that tells a tap from a hold here.
        StepSeconds(seconds);
        Point(TouchPhase::Ended, at);
    }

    static int OpenDetails() { return static_cast<int>(Node::FindComponents<UIRuneInfoPopup>().size()); }

    /// Chooses the eligible runes one by one, as taps on their cards do.
    void ChooseEachInTurn(UIRuneInfoPanelComposePage& page) {
        // One card stands in for them all: its key is changed to the next rune before each click.
        // Runes far down the list can be chosen this way without scrolling to them.
        UIRuneSlot& card = *Shown("RuneSlotListView").GetComponentsInChildren<UIRuneSlot>().front();
        // The list is made once, before the first click, so choosing runes does not disturb the
        // loop.
        for (const UserRuneInfo& rune : player->RuneDraws().MakeSortedRuneListForCompose(page.CurGrade())) {
            card.DBKey = rune.DBKey;
            page.OnRuneSlotClick(card);
        }
    }
};

TEST_F(UIRuneComposePageTest, NineChosenRunesMakeTwoCompositionsAndKeepOne) {
    UIRuneInfoPanelComposePage& page = OpenWith(9);
    page.OnAutoSelectBtnClick();
    EXPECT_EQ(page.SelectedCount(), 9);
    // Nine runes fill rows of 4, 4 and 1. The unfinished row counts too, which is why the text
    // reads 3 of 35.
    EXPECT_EQ(page.ComposeRowCount(), 3);
    EXPECT_EQ(WordsOf("ComposeSlotCountText"), "3/35");

    page.OnComposeBtnClick();

    // The two full rows turn 8 runes into 2, and the ninth is left as it was: 2 + 1 = 3.
    EXPECT_EQ(player->RuneEquipment().GetTotalRuneCount(), 3);
    EXPECT_EQ(page.SelectedCount(), 0);
}

TEST_F(UIRuneComposePageTest, TheChoiceStopsAtThirtyFiveCompositions) {
    UIRuneInfoPanelComposePage& page = OpenWith(150);
    page.OnAutoSelectBtnClick();

    // 35 compositions of 4 runes make 140, so 10 of the 150 stay unchosen.
    EXPECT_EQ(page.SelectedCount(), 140);
    EXPECT_TRUE(page.IsMaxComposeRuneCount());
}

TEST_F(UIRuneComposePageTest, ARuneBeyondAFullChoiceIsRefusedAndLeavesItAsItWas) {
    UIRuneInfoPanelComposePage& page = OpenWith(150);
    // This offers all 150 runes singly, so the page meets its limit at the 141st click, where the
    // automatic choice stops by itself.
    ChooseEachInTurn(page);
    Step();

    EXPECT_TRUE(IsTextShown("No more runes can be chosen."));
    EXPECT_EQ(page.SelectedCount(), 140);
}

TEST_F(UIRuneComposePageTest, ARuneLockedInItsDetailsIsNoLongerOfferedAndSaysSo) {
    UIRuneInfoPanelComposePage& page = OpenWith(5);
    page.OnAutoSelectBtnClick();
    Step();
    UIRuneSlot& card = *Shown("RuneSlotListView").GetComponentsInChildren<UIRuneSlot>().front();
    // The key is copied because the card may show another rune once the list is redrawn.
    const int64_t held = card.DBKey;

    page.OnRuneSlotHold(card);
    Step();
    Shown("UIRuneInfoPopup").GetComponent<UIRuneInfoPopup>()->OnLockBtnClick();
    // Going back closes the details and returns to the page, which then has to notice the lock.
    PressBack();
    Step();

    EXPECT_TRUE(player->RuneEquipment().IsRuneLocked(held));
    EXPECT_TRUE(IsTextShown("That rune can no longer be composed."));
    // The test expects the whole choice to be gone, not just the locked rune: from five chosen to
    // none.
    EXPECT_EQ(page.SelectedCount(), 0);
    EXPECT_EQ(page.ComposeRowCount(), 0);
}

TEST_F(UIRuneComposePageTest, ASlowTapOnARuneChoosesItWithoutOpeningIt) {
    // A quarter of a second is slow for a tap but must still fall short of a hold.
    constexpr double SLOW_TAP_SECONDS = 0.25;
    UIRuneInfoPanelComposePage& page = OpenWith(1);
    PressFirstCard(SLOW_TAP_SECONDS);

    EXPECT_EQ(OpenDetails(), 0);
    EXPECT_EQ(page.SelectedCount(), 1);
}

TEST_F(UIRuneComposePageTest, AHoldOnARuneOpensItsDetailsOnceAndChoosesNothing) {
    // Two seconds go well past the point where a hold is noticed, so a hold that fired repeatedly
    // would open more than one popup. Lifting the finger afterwards must not count as a tap
    // either.
    constexpr double LONG_HOLD_SECONDS = 2;
    UIRuneInfoPanelComposePage& page = OpenWith(1);
    PressFirstCard(LONG_HOLD_SECONDS);

    EXPECT_EQ(OpenDetails(), 1);
    EXPECT_EQ(page.SelectedCount(), 0);
}

// The page is redrawn from the runes held, and keeps the runes chosen that may still be composed.
TEST_F(UIRuneComposePageTest, ThePageFollowsTheRunesHeldAndKeepsWhatIsStillChosen) {
    UIRuneInfoPanelComposePage& page = OpenWith(5);
    page.OnAutoSelectBtnClick();
    Step();
    // The key is taken by value before the runes change, since the list it comes from is rebuilt.
    const int64_t first = page.SortedRuneList().front().DBKey;

    // One rune joins and another leaves by being worn, both before the next step, so the page has
    // to deal with the two changes together.
    player->Runes().AddRune(RuneOf(RuneType::RING, 1), 0);
    player->RuneEquipment().EquipRune(first);
    Step();

    // 5 runes, plus the new one, less the worn one, are 5. Of the 5 chosen, 4 remain, as the
    // newcomer is offered but not chosen, and they fill exactly one row.
    EXPECT_EQ(page.SortedRuneList().size(), 5u);
    EXPECT_EQ(page.SelectedCount(), 4);
    EXPECT_EQ(page.ComposeRowCount(), 1);
    EXPECT_EQ(WordsOf("ComposeSlotCountText"), "1/35");
}

/// Grade 6 runes compose into a grade 6 rune, and no grade lies above it.
TEST_F(UIRuneComposePageTest, TheMythicTabPromisesNoChanceOfAHigherGrade) {
    constexpr int MYTH_GRADE = 6;
    const std::string chance = "Chance of a higher grade: 15%";
    UIRuneInfoPanelComposePage& page = OpenWith(0);
    // The tabs count from 0 and the grades from 1, so index 4 is grade 5 and index 5 is grade 6.
    page.SetTabIndex(MYTH_GRADE - 2);
    EXPECT_TRUE(IsTextShown(chance)) << "grade 5 runes may compose into grade 6";
    page.SetTabIndex(MYTH_GRADE - 1);
    // If the tab led to another grade, the missing line below would prove nothing about the
    // highest one.
    ASSERT_EQ(page.CurGrade(), MYTH_GRADE);
    EXPECT_FALSE(IsTextShown(chance));
    page.SetTabIndex(MYTH_GRADE - 2);
    EXPECT_TRUE(IsTextShown(chance)) << "the line stays hidden after the mythic tab";
}

TEST_F(UIRuneComposePageTest, BackLeavesThePageAndThenTheWindow) {
    OpenWith(1);
    PressBack();
    // The first press leaves the page but keeps the window, which shows its default page again;
    // the second press closes the window.
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_TRUE(Shown("DefaultPage").ActiveInHierarchy());
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

}  // namespace
}  // namespace ember
