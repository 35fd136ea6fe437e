/*
 * Checks the popups where the player picks rune options: the compose-all filter, the stat filter
 * and the summon chance levels. Each test opens a popup, presses its rows or arrows and compares
 * what is shown with what has been saved. The rows are addressed by position, so the tests rely on
 * the order in which the popup lays them out. The stat filter tests replace the rune tables with a
 * few rows of their own, to know exactly which stats are on offer.
 */
#include "core/save/SecuredPrefs.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "screens/runes/UIRuneComposeAllConfirmPopup.h"
#include "screens/runes/UIUpgradeRuneOptionPopup.h"
#include "screens/runes/ViewOptionListSlot.h"
#include "screens/summon/UISummonChanceInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

// The constructor loads the tables and sets up the prefs before a test opens its first popup.
class RuneOptionPopupsTest : public UITest {
protected:
    RuneOptionPopupsTest() {
        UseShippedTables();
        SecuredPrefs::Init();
    }

    /// The check marks of the shown option rows, in order.
    static std::vector<bool> Checks() {
        std::vector<bool> checks;
        for (const ViewOptionListSlot* slot : Node::FindComponents<ViewOptionListSlot>()) {
            // Rows that are not on screen are left out, so the length of the result also tells how
            // many options are offered.
            if (slot->GetNode().ActiveInHierarchy()) {
                checks.push_back(slot->IsChecked());
            }
        }
        return checks;
    }

    static int SavedComposeFilter() {
        return CommonGame::GetSaveRuneComposeAllFilterIndex(GameVariables::RuneComposeAllFilterKey);
    }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(RuneOptionPopupsTest, TheComposeAllFilterStartsOnPlusZeroAndKeepsTheChoice) {
    UIConfirmPopupManager::CreateRuneComposeAllConfirmPopup("Compose?", BtnType::THREE_BTN);
    // Row 1 is the +0 choice, checked although nothing has been saved yet.
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false, false, false}));

    Node::FindComponents<ViewOptionListSlot>()[3]->OnClickSelect();

    EXPECT_EQ(SavedComposeFilter(), 3);
    // The rows exclude each other: checking row 3 unchecks row 1, and the saved index is the row's
    // position.
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(RuneOptionPopupsTest, TheOptionFilterSelectsAllAndNone) {
    // Both tables are emptied first, so the three runes put in below are the only source of stats.
    ReplaceRows(TableManager::RuneStatInfoTable(), {});
    ReplaceRows(TableManager::RuneInfoTable(), {});
    PutRows(TableManager::RuneInfoTable(), {{.Id = 1, .StatType1 = StatType::MOD_STR},
                                            {.Id = 2, .StatType1 = StatType::MOD_POWER},
                                            {.Id = 3, .StatType1 = StatType::MOD_STR}});
    PushPanel<UIUpgradeRuneOptionPopup>();
    const auto saved = [] { return CommonGame::GetSaveRuneFilterDataList(GameVariables::RuneFilterKey); };
    const auto click = [](int row) { Node::FindComponents<ViewOptionListSlot>().at(row)->OnClickSelect(); };
    // Three runes offer two different stats, so there are two stat rows, MOD_STR and MOD_POWER,
    // and the row that selects all comes last at index 2.
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false}));

    click(2);
    EXPECT_EQ(saved(), (std::vector<StatType>{StatType::MOD_STR, StatType::MOD_POWER}));
    EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));

    click(2);
    EXPECT_TRUE(saved().empty());

    // Single choices are saved in the order they are pressed, here MOD_POWER before MOD_STR, while
    // selecting all saves them in row order.
    click(1);
    click(0);
    EXPECT_EQ(saved(), (std::vector<StatType>{StatType::MOD_POWER, StatType::MOD_STR}));
    click(1);
    EXPECT_EQ(saved(), (std::vector<StatType>{StatType::MOD_STR}));
}

// A filter saved under an older table may hold a stat that no rune offers now: "all" is checked exactly
// when every offered stat is.
TEST_F(RuneOptionPopupsTest, TheSelectAllRowIsCheckedExactlyWhenEveryOfferedStatIs) {
    ReplaceRows(TableManager::RuneStatInfoTable(), {});
    ReplaceRows(TableManager::RuneInfoTable(), {});
    PutRows(TableManager::RuneInfoTable(),
            {{.Id = 1, .StatType1 = StatType::MOD_STR}, {.Id = 2, .StatType1 = StatType::MOD_POWER}});
    // Two stats are saved and two are offered, but MOD_DEX is not among the offered ones.
    // Comparing the counts alone would check the last row by mistake.
    CommonGame::SaveRuneFilterDataList(GameVariables::RuneFilterKey, {StatType::MOD_STR, StatType::MOD_DEX});
    PushPanel<UIUpgradeRuneOptionPopup>();
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false}));

    // Adds MOD_POWER, the one offered stat still missing, which completes the set.
    Node::FindComponents<ViewOptionListSlot>().at(1)->OnClickSelect();

    EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));
}

TEST_F(RuneOptionPopupsTest, TheSummonLevelStaysBetweenOneAndNine) {
    Ref<UISummonChanceInfoPopup> popup = PushPanel<UISummonChanceInfoPopup>();
    popup->Open(SummonType::RUNE);
    EXPECT_EQ(WordsOf("_textLevel"), "Level 1");

    popup->ChangeDifficulty(4);
    EXPECT_EQ(popup->SummonLevel(), 5);
    // From 5 this would lead to -15, and the level stops at 1. The next step would lead from 1 to
    // 21 and stops at 9.
    popup->ChangeDifficulty(-20);
    EXPECT_EQ(popup->SummonLevel(), 1);
    popup->ChangeDifficulty(20);
    EXPECT_EQ(popup->SummonLevel(), 9);
    EXPECT_EQ(WordsOf("_textLevel"), "Level 9");

    PopPanel();
    // The level is not kept between openings: the popup was left at 9 and starts at 1 again.
    PushPanel<UISummonChanceInfoPopup>()->Open(SummonType::RUNE);
    EXPECT_EQ(WordsOf("_textLevel"), "Level 1");
}

TEST_F(RuneOptionPopupsTest, TheSummonArrowsShowOnlyWhereTheLevelCanMove) {
    // Lists the arrows on show, always left before right, so one comparison covers both.
    const auto shownArrows = [] {
        std::vector<std::string> shown;
        for (const std::string_view arrow : {"_buttonLeft", "_buttonRight"}) {
            if (FindShown(arrow)) {
                shown.emplace_back(arrow);
            }
        }
        return shown;
    };
    PushPanel<UISummonChanceInfoPopup>();
    EXPECT_EQ(WordsOf("_textLevel"), "Level 1");
    EXPECT_EQ(shownArrows(), (std::vector<std::string>{"_buttonRight"}));

    Tap("_buttonRight");
    EXPECT_EQ(WordsOf("_textLevel"), "Level 2");
    EXPECT_EQ(shownArrows(), (std::vector<std::string>{"_buttonLeft", "_buttonRight"}));

    // Seven taps from level 2 reach 9, the last level, where the right arrow disappears.
    for (int tap = 0; tap < 7; ++tap) {
        Tap("_buttonRight");
    }
    EXPECT_EQ(WordsOf("_textLevel"), "Level 9");
    EXPECT_EQ(shownArrows(), (std::vector<std::string>{"_buttonLeft"}));

    Tap("closeButton");
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    PushPanel<UISummonChanceInfoPopup>();
    EXPECT_EQ(WordsOf("_textLevel"), "Level 1");
    EXPECT_EQ(shownArrows(), (std::vector<std::string>{"_buttonRight"}));
}

}  // namespace
}  // namespace ember
