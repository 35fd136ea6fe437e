/*
 * Drives the rune inheritance popups and the bulk upgrade popup over the shipped tables, then
 * reads the result from the player's runes and gold, the shown texts and the panel stack. Tests
 * put runes into the shared player with Own or OwnInherited, open a popup on their keys and act on
 * it through its handlers, taps or drags. Where a try is rolled, a fixed random source decides
 * beforehand whether it succeeds. Drawing and bulk tries advance with the frames, so the tests
 * step time between an action and the checks that depend on it.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "core/save/SecuredPrefs.h"
#include "engine/base/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/records/RuneRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/runes/bulk/UIBulkUpgradeRunePopup.h"
#include "screens/runes/info/UIInheritRuneResultPopup.h"
#include "screens/runes/info/UIInheritRuneSelectPopup.h"
#include "screens/runes/info/UIRemoveInheritRuneStatPopup.h"
#include "screens/runes/info/UIRuneInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tests/support/Flashes.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UITabButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

/// The look of a button whose action is refused.
constexpr const char* REFUSED_LOOK = "button_off";
constexpr int64_t GOLD = GameVariables::GoldItemId;
// The level a rune needs before it can serve as material: one at FULL_UPGRADE - 1, so +29, is left
// out of the list.
constexpr int FULL_UPGRADE = 30;
constexpr int INHERIT_GRADE = 5;

/// Every roll comes up the same: 0 wins any chance, and the top loses every chance below 100.
class SteadyRolls final : public RandomSource {
public:
    explicit SteadyRolls(double draw) : draw(draw) {}
    double NextDouble() override { return draw; }

private:
    double draw;
};

// Holds the player whose runes and gold the popups work on, and the helpers that bring a rune or a
// bulk run into the state a test starts from.
class RuneInheritanceScreensTest : public UITest {
protected:
    static constexpr double LOSES = 0.999;

    RuneInheritanceScreensTest() { UseShippedTables(); }

    // Takes the first ring of that grade in table order. It gives 0 when the table has none, and
    // Own passes that on unchecked, so ask only for grades the shipped table holds.
    static int64_t RingOf(int grade) {
        for (const auto& [id, row] : TableManager::RuneInfoTable()) {
            if (row.RuneType == RuneType::RING && row.Grade == grade) {
                return id;
            }
        }
        return 0;
    }

    // Finds the key of the new rune as the largest one held, which relies on keys growing with
    // each rune added: with keys 4, 7 and 9 it returns 9. RuneType::NONE asks for the list without
    // picking one type.
    int64_t Own(int grade, int upgrade) {
        player->Runes().AddRune(RingOf(grade), upgrade);
        int64_t newest = 0;
        for (const UserRuneInfo* rune : player->RuneEquipment().GetUserRuneList(RuneType::NONE)) {
            newest = std::max(newest, rune->DBKey);
        }
        return newest;
    }

    /// A rune with that many sets taken in, each of one option at its first level.
    int64_t OwnInherited(int steps) {
        const int64_t dbKey = Own(INHERIT_GRADE, FULL_UPGRADE);
        const RuneStatInfoData& option = TableManager::RuneStatInfoTable().Values().front();
        UserRuneInfo& rune = *player->Runes().GetUserRuneInfo(dbKey);
        // Written straight into the player's record, so no material is used up and no gold is
        // paid. assign replaces whatever was there: 3 steps give three lists, each holding the
        // same single option id.
        rune.InheritStatIdList.assign(steps, std::vector<int64_t>{option.Id});
        return dbKey;
    }

    /// The bulk upgrade running on that rune alone, every roll coming up `roll`.
    UIBulkUpgradeRunePopup& RunBulkOn(int64_t dbKey, double roll, int64_t gold) {
        // The source is in place before the start button is pressed, so the first try already
        // draws from it. It stays the source for later rolls too, until another one is set.
        Random::SetSource(std::make_unique<SteadyRolls>(roll));
        player->Items().AddItemCount(GOLD, gold, LogSourceType::none);
        OpenBulkRuneUpgrade(nullptr);
        UIBulkUpgradeRunePopup& popup = *UIManagedPanel::Get<UIBulkUpgradeRunePopup>();
        // The rune must be chosen before the start, because a run with nothing chosen ends with a
        // message instead of trying.
        popup.Select(dbKey);
        popup.OnStartBtnClick();
        return popup;
    }

    /// How far the list's rows follow a finger that goes up from the middle of the first row's stats.
    float RowsMovedBySwipeOnStats(const char* list) {
        constexpr Vector2 UP{0, 300};
        RectTransform& rows = Shown(list).GetComponent<ScrollView>()->Content();
        const Vector2 start = Shown("StatListView").GetComponent<RectTransform>()->WorldRect().Center();
        // The top edge is read before the drag and again after it, as the difference is all that
        // tells how far the rows went.
        const float top = rows.WorldRect().YMax();
        DragAndLetGo(start, UP);
        return (rows.WorldRect().YMax() - top) / UP.y;
    }

    /// The tabs of a row that show as chosen.
    static std::vector<int> LitTabs(const Node& row) {
        // Gives positions counted from 0 in the order the buttons are found under the row, so the
        // third tab is 2. A vector rather than one index lets a test notice two tabs lit at once,
        // or none.
        std::vector<int> lit;
        const std::vector<UITabButton*> tabs = row.GetComponentsInChildren<UITabButton>();
        for (int i = 0; i < std::ssize(tabs); ++i) {
            if (tabs[i]->TabOnObj->ActiveInHierarchy()) {
                lit.push_back(i);
            }
        }
        return lit;
    }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(RuneInheritanceScreensTest, WithoutAMaterialTheTabAsksForOneAndStaysOff) {
    const int64_t dbKey = Own(INHERIT_GRADE, FULL_UPGRADE);
    // Gold is plentiful, so the missing material is what the tab has to ask for, not a price the
    // player cannot pay.
    player->Items().AddItemCount(GOLD, 1'000'000'000, LogSourceType::none);
    OpenRuneInfoPopup(dbKey, 0, {}, nullptr);
    UIRuneInfoPopup& popup = *UIManagedPanel::Get<UIRuneInfoPopup>();
    popup.OnTabBtnClick(1);

    EXPECT_EQ(WordsOf("UpgradeSuccessChanceText"), "Choose a material rune.");
    EXPECT_TRUE(Shown("EmptyMaterialEffectObj").ActiveInHierarchy());
}

// The player holds five runes, and four of them must stay out of the list, each for its own
// reason: the target itself, one at +29, one that is locked and one a grade too low.
TEST_F(RuneInheritanceScreensTest, OnlyFreeFullyUpgradedRunesServeAsMaterialAtHalfTheirOptions) {
    const int64_t target = Own(INHERIT_GRADE, FULL_UPGRADE);
    const int64_t material = Own(INHERIT_GRADE, FULL_UPGRADE);
    Own(INHERIT_GRADE, FULL_UPGRADE - 1);
    const int64_t locked = Own(INHERIT_GRADE, FULL_UPGRADE);
    player->RuneEquipment().LockUserRune(locked, true);
    Own(INHERIT_GRADE - 1, FULL_UPGRADE);

    Ref<UIInheritRuneSelectPopup> select = PushPanel<UIInheritRuneSelectPopup>();
    int64_t chosen = 0;
    select->SetUI(target, [&chosen](int64_t key) { chosen = key; });

    EXPECT_EQ(select->SortedDBKeyList(), std::vector<int64_t>{material});
    EXPECT_EQ(UIInheritRuneSelectPopup::InheritEfficiency(0), GameVariables::InheritStatRatio);
    // The row is looked up by its key among the active ones, since the search may also return rows
    // that are not on screen. If none matches, nothing is pressed and chosen stays 0, which fails
    // the last check.
    for (UIInheritRuneSelectPopupSlot* row : Node::FindComponents<UIInheritRuneSelectPopupSlot>()) {
        if (row->ActiveInHierarchy() && row->DBKey == material) {
            row->OnSelectBtnClick();
            break;
        }
    }
    EXPECT_EQ(chosen, material);
}

TEST_F(RuneInheritanceScreensTest, TheOpenMaterialsFollowARuneThatDrops) {
    const int64_t target = Own(INHERIT_GRADE, FULL_UPGRADE);
    Own(INHERIT_GRADE, FULL_UPGRADE);
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Ref<UIInheritRuneSelectPopup> select = PushPanel<UIInheritRuneSelectPopup>();
            // No row is pressed in this test, so no callback is given.
            select->SetUI(target, nullptr);
            return *select;
        },
        [&] { Own(INHERIT_GRADE, FULL_UPGRADE); });
}

// Every option of a row shows, so that a finger on them scrolls the rows and not the options.
TEST_F(RuneInheritanceScreensTest, TheMaterialsAndTheSetsScrollUnderAFingerOnTheirOptions) {
    // Serves twice, as the number of sets on the target and as the number of materials, so that
    // both lists have eight rows to scroll.
    constexpr int MANY = 8;
    const int64_t target = OwnInherited(MANY);
    for (int i = 0; i < MANY; ++i) {
        Own(INHERIT_GRADE, FULL_UPGRADE);
    }
    Ref<UIInheritRuneSelectPopup> select = PushPanel<UIInheritRuneSelectPopup>();
    select->SetUI(target, nullptr);
    // The rows get a frame to be laid out before their rectangles are measured.
    Step();
    // Above 0.5 means that the rows followed for more than 150 of the 300 units.
    EXPECT_GT(RowsMovedBySwipeOnStats("SlotListView"), 0.5f) << "the materials";
    // The helper finds the options by name, and both popups use the name StatListView. The first
    // popup has to go before the second one is measured.
    PopPanel();

    Ref<UIRemoveInheritRuneStatPopup> undo = PushPanel<UIRemoveInheritRuneStatPopup>();
    undo->SetUI(target);
    Step();
    EXPECT_GT(RowsMovedBySwipeOnStats("ScrollList"), 0.5f) << "the sets";
}

TEST_F(RuneInheritanceScreensTest, UndoingAnInheritanceRefundsItsShareAndMovesTheLaterOnesUp) {
    const int64_t dbKey = OwnInherited(3);
    Ref<UIRemoveInheritRuneStatPopup> popup = PushPanel<UIRemoveInheritRuneStatPopup>();
    popup->SetUI(dbKey);
    // The list has one entry more than the rune has sets. The sets start at index 1, so three sets
    // make four entries.
    ASSERT_EQ(popup->SortedDataList().size(), 4u);

    popup->CancelInheritLevel(1);

    // 0.3 of a hundred million for each of the three inheritances.
    EXPECT_EQ(player->Items().GetItemCount(GOLD), 90'000'000);
    // Two sets are left, plus the leading entry.
    EXPECT_EQ(popup->SortedDataList().size(), 3u);
}

/// The question's button that takes the set out says so: the player must tell it from Cancel.
TEST_F(RuneInheritanceScreensTest, TheUndoQuestionNamesTheButtonThatUndoes) {
    Ref<UIRemoveInheritRuneStatPopup> popup = PushPanel<UIRemoveInheritRuneStatPopup>();
    popup->SetUI(OwnInherited(1));
    // The row with the button needs a frame to appear before it can be tapped.
    Step();
    Tap("RemoveOptionBtn");

    // The search for the button's words stays within the question, as the undo popup was opened
    // before it and has texts of its own.
    const Node& question = UIManagedPanel::Get<UIConfirmPopup>()->GetNode();
    EXPECT_EQ(WordsOf("first", &question), "Remove");
}

// Past the fifteenth a set gives the share of its band, and its row says so.
TEST_F(RuneInheritanceScreensTest, TheUndoRowsShowWhatTheirSetsGive) {
    // Two sets more than the limit, so the sum below covers sets on both sides of it.
    const int steps = GameVariables::MaxRuneInheritLevel + 2;
    const int64_t dbKey = OwnInherited(steps);
    Ref<UIRemoveInheritRuneStatPopup> popup = PushPanel<UIRemoveInheritRuneStatPopup>();
    popup->SetUI(dbKey);
    const std::vector<std::vector<StatData>>& sets = popup->SortedDataList();
    ASSERT_EQ(sets.size(), static_cast<size_t>(steps + 1));
    // One row is enough: it is filled with each set in turn and serves as a probe for what the
    // popup would show.
    UIRemoveInheritRuneStatPopupSlot& row = *Node::FindComponents<UIRemoveInheritRuneStatPopupSlot>().front();

    double shown = 0;
    for (int index = 0; index < steps; ++index) {
        // The row counts sets from 0 while the list keeps them from 1, so row 0 takes sets[1] and
        // the last row takes sets[steps].
        row.SetUI(index, sets[index + 1], nullptr, dbKey);
        ASSERT_EQ(row.SortedStatList().size(), 1u);
        shown += row.SortedStatList().front().Value;
    }
    RuneRules::StatValues given;
    player->Runes().GetInheritedStatMap(dbKey, given);
    // All sets hold the same option, so the whole sum falls under one stat type. The shown values
    // are added as doubles one by one, hence the tolerance.
    EXPECT_NEAR(shown, given.ValueOr(sets[1].front().Type), 1e-9);
}

TEST_F(RuneInheritanceScreensTest, BulkTriesThatFailStillCostGoldAndCount) {
    // With every try lost the rune stays at +0 and never reaches its target, so it cannot end the
    // run by finishing.
    UIBulkUpgradeRunePopup& popup = RunBulkOn(Own(1, 0), LOSES, 1'000'000);
    Step(3);
    popup.OnStopBtnClick();

    EXPECT_GT(popup.TotalUpgradeCount(), 0);
    EXPECT_LT(player->Items().GetItemCount(GOLD), 1'000'000);
}

TEST_F(RuneInheritanceScreensTest, AFinishedRuneGivesItsPlaceToTheFifthChosen) {
    std::vector<int64_t> chosen;
    // One rune more than there are places, so the last one chosen has to wait until a place is
    // free. Each starts at +9 and needs a single success to reach the default target of +10.
    for (int i = 0; i < UIBulkUpgradeRunePopup::PLACES + 1; ++i) {
        chosen.push_back(Own(1, 9));
    }
    player->Items().AddItemCount(GOLD, 1'000'000'000, LogSourceType::none);
    OpenBulkRuneUpgrade(nullptr);
    UIBulkUpgradeRunePopup& popup = *UIManagedPanel::Get<UIBulkUpgradeRunePopup>();
    for (const int64_t dbKey : chosen) {
        popup.Select(dbKey);
    }
    // Set here by hand, because RunBulkOn chooses one rune only. A draw of 0 wins each try.
    Random::SetSource(std::make_unique<SteadyRolls>(0));
    popup.OnStartBtnClick();
    ASSERT_TRUE(StepUntil([&] { return !popup.IsRunning(); }));

    for (const int64_t dbKey : chosen) {
        EXPECT_EQ(player->Runes().GetUserRuneInfo(dbKey)->Upgrade, 10);
    }
}

/// A run that brings every chosen rune to its target says so, not that there was nothing to upgrade.
TEST_F(RuneInheritanceScreensTest, ARunThatFinishesEveryChosenRuneSaysTheyReachedTheirTarget) {
    // From +9 a single won try reaches the default target of +10, so the run ends by itself.
    UIBulkUpgradeRunePopup& popup = RunBulkOn(Own(1, 9), 0, 1'000'000'000);
    ASSERT_TRUE(StepUntil([&] { return !popup.IsRunning(); }));

    EXPECT_TRUE(IsTextShown("Every chosen rune reached its target."));
    EXPECT_FALSE(IsTextShown("There is no rune to upgrade."));
}

TEST_F(RuneInheritanceScreensTest, AStartWithNothingChosenSaysThereIsNoRuneToUpgrade) {
    // A rune that could be upgraded is held but not chosen, so the message has to come from the
    // empty choice and not from an empty list.
    Own(1, 0);
    OpenBulkRuneUpgrade(nullptr);
    UIBulkUpgradeRunePopup& popup = *UIManagedPanel::Get<UIBulkUpgradeRunePopup>();
    popup.OnStartBtnClick();
    ASSERT_TRUE(StepUntil([&] { return !popup.IsRunning(); }));

    EXPECT_TRUE(IsTextShown("There is no rune to upgrade."));
    EXPECT_FALSE(IsTextShown("Every chosen rune reached its target."));
}

/// The filter rebuilds the list and the places: while a run goes on it waits, as the other choices do.
TEST_F(RuneInheritanceScreensTest, TheFilterWaitsForTheBulkRunToEnd) {
    // Lost tries keep the rune below its target, so the run is still going when the filter is
    // tapped. The gold has to last for all four frames.
    UIBulkUpgradeRunePopup& popup = RunBulkOn(Own(1, 0), LOSES, 1'000'000);
    Step(2);

    Tap("filterBtn");

    EXPECT_EQ(LastNotice(), "Wait for the upgrades to finish.");
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), &popup) << "no filter opens";
    // The count is taken after the refused tap. Only a run that kept going can raise it in the
    // next two frames.
    const int triesBefore = popup.TotalUpgradeCount();
    Step(2);
    EXPECT_TRUE(popup.IsRunning());
    EXPECT_GT(popup.TotalUpgradeCount(), triesBefore) << "the run goes on where it was";
    popup.OnStopBtnClick();
}

/// The cards below the places show each rune at the level the run has brought it to.
TEST_F(RuneInheritanceScreensTest, TheBulkListFollowsTheLevelsOfTheRun) {
    const int64_t dbKey = Own(1, 0);
    UIBulkUpgradeRunePopup& popup = RunBulkOn(dbKey, 0, 1'000'000'000);
    Step(3);
    // Each try wins, so the rune climbs towards +10. Three frames must leave it short of that, or
    // the test would look at a finished run instead of one under way.
    ASSERT_TRUE(popup.IsRunning());

    const Node& list = Shown("ListView", &popup.GetNode());
    const int level = player->Runes().GetUserRuneInfo(dbKey)->Upgrade;
    ASSERT_GT(level, 0);
    int cards = 0;
    for (const UIRuneSlot* card : Node::FindComponents<UIRuneSlot>()) {
        // Only active cards inside the list count. A card for the same rune elsewhere in the popup
        // must not stand in for the one in the list.
        if (card->ActiveInHierarchy() && card->GetNode().IsChildOf(&list) && card->DBKey == dbKey) {
            EXPECT_EQ(card->Upgrade, level);
            ++cards;
        }
    }
    // Without this count the loop could match no card at all and the test would still pass.
    EXPECT_EQ(cards, 1);
    popup.OnStopBtnClick();
}

// The filter button always opens its picker, so without a filter it looks at rest rather than refused, and
// lights once one is kept.
TEST_F(RuneInheritanceScreensTest, TheBulkFilterButtonLooksPressableAndLightsWithAFilter) {
    SecuredPrefs::Init();
    // Looks the button up anew at each call, because the popup is closed and opened again between
    // the calls.
    const auto spriteOf = [] { return Ref(Shown("filterBtn").GetComponent<Image>())->GetSprite().Name(); };
    OpenBulkRuneUpgrade(nullptr);
    const std::string atRest = spriteOf();
    EXPECT_NE(atRest, REFUSED_LOOK);
    UIPanelStackManager::Instance().PopPanelAll();

    // The filter is saved without going through the picker, so the button can only light if the
    // popup reads the saved filter when it opens.
    CommonGame::SaveRuneFilterDataList(GameVariables::RuneFilterKey, {StatType::MOD_STR});
    OpenBulkRuneUpgrade(nullptr);
    EXPECT_NE(spriteOf(), atRest);
    EXPECT_NE(spriteOf(), REFUSED_LOOK);
}

TEST_F(RuneInheritanceScreensTest, TheBulkTabsLightTheChosenGradeAndTarget) {
    OpenBulkRuneUpgrade(nullptr);
    UIBulkUpgradeRunePopup& popup = *UIManagedPanel::Get<UIBulkUpgradeRunePopup>();
    const Node& grades = Shown("grades", &popup.GetNode());
    const Node& targets = Shown("targets", &popup.GetNode());
    EXPECT_EQ(LitTabs(grades), std::vector<int>{0}) << "grade 1 without a saved choice";
    EXPECT_EQ(LitTabs(targets), std::vector<int>{0}) << "+10 without a saved choice";

    // The handlers take the grade and the target level themselves, while LitTabs gives positions:
    // grade 3 lights position 2, and +20 lights position 1, next to +10.
    popup.OnGradeTabBtnClick(3);
    popup.OnUpgradeTabBtnClick(20);

    EXPECT_EQ(LitTabs(grades), std::vector<int>{2});
    EXPECT_EQ(LitTabs(targets), std::vector<int>{1});
}

/// The rune window pages through every candidate, chosen or not, and a rune added there is fed last.
TEST_F(RuneInheritanceScreensTest, TheBulkRuneWindowPagesThroughTheListAndAddsAtTheEnd) {
    Own(1, 0);
    Own(1, 0);
    OpenBulkRuneUpgrade(nullptr);
    UIBulkUpgradeRunePopup& popup = *UIManagedPanel::Get<UIBulkUpgradeRunePopup>();
    // A copy, so the expected order stays fixed whatever the popup does to its own list
    // afterwards.
    const std::vector<int64_t> listed = popup.SortedDBKeyList();
    ASSERT_EQ(listed.size(), 2u);
    // The second rune is chosen first, so that adding the first one later shows that a rune joins
    // at the end and not in list order.
    popup.Select(listed[1]);

    UIRuneSlot* card = nullptr;
    for (UIRuneSlot* slot : Node::FindComponents<UIRuneSlot>()) {
        if (slot->ActiveInHierarchy() && slot->DBKey == listed[0]) {
            card = slot;
        }
    }
    ASSERT_TRUE(card);
    popup.OnClickSlot(*card);
    Ref<UIBulkUpgradeRuneSelectionPopup> window = UIManagedPanel::Get<UIBulkUpgradeRuneSelectionPopup>();
    ASSERT_EQ(UIPanelStackManager::Instance().GetLastPanel(), &*window) << "it opens on a listed rune";
    EXPECT_EQ(window->DBKey, listed[0]);
    EXPECT_FALSE(window->GetNode().FindDescendant("leftArrow")->ActiveInHierarchy());

    // The arrow is hidden at this end, so the handler is called directly. It must answer with a
    // notice and leave the window on the same rune.
    window->OnLeftBtnClick();
    EXPECT_EQ(LastNotice(), "This is the first rune.");
    window->OnSelectionBtnClick();
    EXPECT_EQ(popup.SelectedDBKeyList(), (std::vector<int64_t>{listed[1], listed[0]}));
    // Paging right lands on listed[1], which was chosen from the start: chosen runes are not
    // skipped.
    window->OnRightBtnClick();
    EXPECT_EQ(window->DBKey, listed[1]);
    EXPECT_FALSE(window->GetNode().FindDescendant("rightArrow")->ActiveInHierarchy());
    window->OnRightBtnClick();
    EXPECT_EQ(LastNotice(), "This is the last rune.");
}

/// The flash of a bulk try that succeeded passes, as the upgrade stays.
TEST_F(RuneInheritanceScreensTest, TheFlashOfABulkSuccessPasses) {
    const int64_t dbKey = Own(1, 9);
    // One won try takes the rune from +9 to +10 and ends the run, so a single flash is on show
    // when the run stops.
    UIBulkUpgradeRunePopup& popup = RunBulkOn(dbKey, 0, 1'000'000);
    ASSERT_TRUE(StepUntil([&] { return !popup.IsRunning(); }));
    ASSERT_EQ(player->Runes().GetUserRuneInfo(dbKey)->Upgrade, 10);
    EXPECT_EQ(ShownFlashes(popup.GetNode()), 1) << "the place of the success flashes";
    StepSeconds(3);
    EXPECT_EQ(ShownFlashes(popup.GetNode()), 0);
}

/// The flashes of an inheritance's result pass, as its rows stay.
TEST_F(RuneInheritanceScreensTest, TheFlashesOfAnInheritanceResultPass) {
    Ref<UIInheritRuneResultPopup> result = PushPanel<UIInheritRuneResultPopup>();
    ASSERT_TRUE(result);
    // The first list is the state before, the second the state after: MOD_STR goes from 1 to 2 and
    // MOD_POWER is new, so two rows have changed.
    result->SetUI({{StatType::MOD_STR, 1}}, {{StatType::MOD_STR, 2}, {StatType::MOD_POWER, 1}});
    StepSeconds(0.5);
    EXPECT_GT(ShownFlashes(result->GetNode()), 1) << "the popup and its changed rows flash";
    StepSeconds(3);
    EXPECT_EQ(ShownFlashes(result->GetNode()), 0);
    // Only the flashes may go. The popup itself has to stay open, or zero flashes would prove
    // nothing.
    EXPECT_TRUE(result->ActiveInHierarchy());
}

TEST_F(RuneInheritanceScreensTest, TheBulkListFollowsTheRunesHeldAndKeepsTheChosenOnes) {
    // Returns the base type because ExpectFollowsTheState takes any managed panel, which is why
    // the test casts it back further down.
    const auto open = [&]() -> UIManagedPanel& {
        OpenBulkRuneUpgrade(nullptr);
        return *UIManagedPanel::Get<UIBulkUpgradeRunePopup>();
    };
    const int64_t first = Own(1, 0);
    ExpectFollowsTheState(open, [&] { Own(1, 0); });

    auto& popup = static_cast<UIBulkUpgradeRunePopup&>(open());
    popup.Select(first);
    Own(1, 0);
    Step();
    // Three runes: the first, the one added by the change above and the one added just now.
    EXPECT_EQ(popup.SortedDBKeyList().size(), 3u);
    EXPECT_EQ(popup.SelectedDBKeyList(), std::vector<int64_t>{first});
}

// A run draws only its own passes: a rune that drops meanwhile joins the list once the run stops.
TEST_F(RuneInheritanceScreensTest, TheBulkListTakesInTheRunesThatCameDuringARun) {
    // Every try loses, so the run cannot finish by itself before the rune drops and the test stops
    // it.
    UIBulkUpgradeRunePopup& popup = RunBulkOn(Own(1, 0), LOSES, 1'000'000);
    Step(2);
    const int64_t dropped = Own(1, 0);
    Step(2);
    ASSERT_TRUE(popup.IsRunning());

    popup.OnStopBtnClick();
    // The list takes in the new rune on the frame after the stop.
    Step();

    EXPECT_THAT(popup.SortedDBKeyList(), testing::Contains(dropped));
}

TEST_F(RuneInheritanceScreensTest, TheBulkRuneWindowFollowsTheListAsRunesComeIn) {
    const int64_t first = Own(1, 0);
    OpenBulkRuneUpgrade(nullptr);
    // The window is handed this popup and pages through its list, so the bulk popup is opened
    // first and stays open below.
    const Ref<UIBulkUpgradeRunePopup> bulk = UIManagedPanel::Get<UIBulkUpgradeRunePopup>();
    Step();
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            const Ref<UIBulkUpgradeRuneSelectionPopup> window = PushPanel<UIBulkUpgradeRuneSelectionPopup>();
            window->SetUI(first, bulk);
            return *window;
        },
        [&] { Own(1, 0); });
}

}  // namespace
}  // namespace ember
