/*
 * Drives the relic panel over the shipped tables and a player whose relics all start at level 0.
 * Tests put the price or a page's record in place, open the panel, act on it by a tap or a direct
 * call, and compare what is shown with the rules and tables instead of fixed numbers. They cover
 * the stat lists, the notice of a level-up, the arrows, the top bar and the special relic pages.
 * Two of them hand an opener and a change to ExpectFollowsTheState, to check that an open panel
 * keeps up with the player's state.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/math/Numbers.h"
#include "core/states/StateChanges.h"
#include "core/texts/Localization.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/records/RelicRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/relics/SpecialRelicRules.h"
#include "screens/hud/UIResValue.h"
#include "screens/relics/UIRelicInfoPanel.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RelicRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/StatTexts.h"
#include "tests/support/Flashes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

constexpr int FIRST_RELIC = 1;

class UIRelicInfoPanelTest : public UITest {
protected:
    UIRelicInfoPanelTest() {
        UseShippedTables();
        // The tables must be loaded before their keys are read. Each relic type gets a record that
        // points at its level 0 row, which is the closed relic that the tests open.
        for (const int type : TableManager::CachedRelicInfoTable().Keys()) {
            user.Records().relicMap.Set(
                type, {.RelicType = type, .RelicId = RelicRules::GetRelicIdByTypeAndLevel(type, 0)});
        }
    }

    Ref<UIRelicInfoPanel> Open(int type) {
        const Ref<UIRelicInfoPanel> panel = PushPanel<UIRelicInfoPanel>();
        panel->SetUI(type);
        return panel;
    }

    /// What each shown stat row of the list reads, title and values.
    static std::vector<std::string> StatRows(std::string_view list, const Node* below = nullptr) {
        std::vector<std::string> rows;
        // Hidden rows are skipped, so a row that the current relic does not use adds nothing to
        // the list.
        for (const Node* row : Shown(list, below).Children()) {
            if (row->ActiveSelf()) {
                rows.push_back(WordsOf("TitleText", row) + ": " + WordsOf("ValueText", row));
            }
        }
        return rows;
    }

    /// The stats of level 1, each against nothing.
    static std::vector<std::string> WhatOpeningGives(int type) {
        // The expected rows are built from the table, with each value cut to two decimals as the
        // panel shows it, so a change of the shipped numbers does not break the tests.
        std::vector<std::string> rows;
        for (const StatData& stat : RelicRules::GetRelicStatDataList(type, 1)) {
            rows.push_back(CommonUI::GetStatTitleText(stat.Type) + ": " +
                           Localization::Dev("0 > {0}", Common::GetTruncateValue(stat.Value, 2)));
        }
        return rows;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIRelicInfoPanelTest, ARelicNotYetOpenedShowsWhatOpeningGives) {
    // Level 0 must have no stats and level 1 some; otherwise the rows shown could not tell the
    // stats of opening from those of the current level.
    ASSERT_TRUE(RelicRules::GetRelicStatDataList(FIRST_RELIC, 0).empty());
    ASSERT_FALSE(RelicRules::GetRelicStatDataList(FIRST_RELIC, 1).empty());
    Open(FIRST_RELIC);

    EXPECT_EQ(StatRows("statRows"), WhatOpeningGives(FIRST_RELIC));
}

TEST_F(UIRelicInfoPanelTest, TheOpeningNoticeShowsWhatOpeningGave) {
    // The price of a level stands in the row of the level before it: the level 0 row holds what
    // opening the relic costs, and the player is given exactly that much.
    const RelicInfoData& closed =
        *TableManager::RelicInfoTable().GetValue(RelicRules::GetRelicIdByTypeAndLevel(FIRST_RELIC, 0));
    user.Items().SetItem(closed.costId, Decimal(closed.CostValue));
    Open(FIRST_RELIC);

    Tap("LevelUpBtn");

    ASSERT_EQ(user.Relics().GetUserRelicLevel(FIRST_RELIC), 1);
    // The lookup starts below the notice, so the rows of the panel behind it are not read.
    EXPECT_EQ(StatRows("rows", &Shown("RelicInfoPanelNotice")), WhatOpeningGives(FIRST_RELIC));
}

TEST_F(UIRelicInfoPanelTest, TheTopBarCountsWhatTheRelicCosts) {
    Show(R"(<UITopBar name="bar"/>)");
    Open(FIRST_RELIC);

    std::vector<int64_t> counted;
    for (std::string_view name : {"ResValue1", "ResValue2", "ResValue3"}) {
        const Node* counter = UITopBar::Instance().GetNode().FindDescendant(name);
        // A hidden counter is left out, since its ItemId says nothing about what the player sees.
        if (counter->ActiveSelf()) {
            counted.push_back(counter->GetComponent<UIResValue>()->ItemId);
        }
    }
    const RelicInfoData& closed =
        *TableManager::RelicInfoTable().GetValue(RelicRules::GetRelicIdByTypeAndLevel(FIRST_RELIC, 0));
    EXPECT_THAT(counted, testing::Contains(closed.costId));
}

TEST_F(UIRelicInfoPanelTest, AnArrowWithNoRelicBeyondItLooksOff) {
    const auto sprite = [](std::string_view arrow) {
        return Shown(arrow).GetComponent<Image>()->GetSprite().Name();
    };
    // The first relic has a next one but none before it, so its right arrow gives the look of an
    // open arrow, and its left arrow must differ. On the second relic the left arrow must take
    // that open look.
    Open(FIRST_RELIC);
    const std::string open = sprite("RightBtn");
    EXPECT_NE(sprite("LeftBtn"), open);

    Open(FIRST_RELIC + 1);
    EXPECT_EQ(sprite("LeftBtn"), open);
}

/// The flashes over a special relic that an upgrade raised, and over its new pip, mark that moment and pass.
TEST_F(UIRelicInfoPanelTest, TheFlashesOfASpecialRelicUpgradePass) {
    constexpr int FIRST_PAGE = 1;
    constexpr double FLASH_PASSED_SECONDS = 3;
    // The page needs a prepared result list before the panel opens, and the player holds plenty of
    // the upgrade's cost.
    user.Records().specialRelicDatabase.dataMap.Set(
        FIRST_PAGE, {.CachedResultList = user.SpecialRelics().MakeSpecialRelicResultList(FIRST_PAGE)});
    user.Items().SetItem(GameVariables::UpgradeSpecialRelicCostId, Decimal(1'000'000));
    const Ref<UIRelicInfoPanel> panel = Open(FIRST_RELIC);
    panel->OnTabBtnClick(static_cast<int>(UIRelicInfoPanel::TabType::SPECIAL_RELIC));
    const int tries = user.SpecialRelics().GetRemainSpecialRelicUpgradeCount(FIRST_PAGE);
    Tap("UpgradeBtn");
    // One try fewer proves that the tap reached the upgrade, so the flashes counted next belong to
    // it.
    ASSERT_EQ(user.SpecialRelics().GetRemainSpecialRelicUpgradeCount(FIRST_PAGE), tries - 1);
    // There must be flashes first, or finding none three seconds later would prove nothing.
    EXPECT_GT(ShownFlashes(panel->GetNode()), 0);
    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), 0) << "the raised relic still pulses";
}

TEST_F(UIRelicInfoPanelTest, TheOpenSpecialPagesListThePageThatAFullPageOpensWithTheNextClosedOne) {
    constexpr int FIRST_PAGE = 1;
    constexpr int FIRST_ADDED_PAGE = 4;
    constexpr int LAST_PAGE = 12;
    constexpr int TOP_LEVEL = 15;
    // More closed pages than the tabs list, as a published table may hold.
    Table<SpecialRelicInfoData> pages;
    // The shipped rows are copied into a table of the test's own, which replaces them only once it
    // is complete, because the added pages are cloned from the cached rows of page 1.
    for (const auto& [id, row] : TableManager::SpecialRelicInfoTable()) {
        pages.Add(id, row);
    }
    for (int page = FIRST_ADDED_PAGE; page <= LAST_PAGE; ++page) {
        for (const SpecialRelicInfoData* row :
             *TableManager::CachedSpecialRelicInfoTable().GetValue(FIRST_PAGE)) {
            SpecialRelicInfoData added = *row;
            // The page number leads the id and the order ends it: page 4 with order 2 gives 42,
            // page 12 gives 122. Ids stay distinct among the added pages as long as the order is a
            // single digit.
            added.Id = 10 * page + row->Order;
            added.PageNo = page;
            pages.Add(added.Id, added);
        }
    }
    ReplaceRows(TableManager::SpecialRelicInfoTable(), pages);

    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            const Ref<UIRelicInfoPanel> panel = Open(FIRST_RELIC);
            panel->OnTabBtnClick(static_cast<int>(UIRelicInfoPanel::TabType::SPECIAL_RELIC));
            return *panel;
        },
        [&] {
            UserSpecialRelicData full;
            // Entry 0 is left as it is; the levels of the page are filled from entry 1 on.
            std::fill(full.RelicLevels.begin() + 1, full.RelicLevels.end(), TOP_LEVEL);
            user.Records().specialRelicDatabase.dataMap.Set(FIRST_PAGE, full);
            // The record is written directly and not through a rule of the player, so the test
            // announces the change itself.
            StateChanges::Note();
        });
}

TEST_F(UIRelicInfoPanelTest, AResetThatCannotHappenIsRefusedBeforeAnyPriceIsAsked) {
    constexpr int FIRST_PAGE = 1;
    constexpr int TOP_LEVEL = 15;
    constexpr int TRIES_TAKEN = 3;
    // The complete page has tries spent as well, so its refusal can only come from its full levels
    // and not from an untouched page.
    UserSpecialRelicData complete{.UsedUpgradeCount = TRIES_TAKEN};
    std::fill(complete.RelicLevels.begin() + 1, complete.RelicLevels.end(), TOP_LEVEL);
    // A page with no refusal can be reset.
    const struct {
        const char* page;
        UserSpecialRelicData data;
        const char* refusal;
    } cases[] = {
        {"complete", complete, "A complete page cannot be reset."},
        {"untouched", {}, "No try has been spent on this page yet."},
        {"half raised", {.UsedUpgradeCount = TRIES_TAKEN}, nullptr},
    };
    // The cost is held in plenty, so a missing price cannot be the reason for a refusal.
    user.Items().SetItem(GameVariables::ResetSpecialRelicCostId, Decimal(1'000'000));
    for (const auto& [page, data, refusal] : cases) {
        SCOPED_TRACE(page);
        user.Records().specialRelicDatabase.dataMap.Set(FIRST_PAGE, data);
        CanResetSpecialRelicErrorType error{};
        // The rule is asked first, which ties the expected words to what the rule says about the
        // same page.
        ASSERT_EQ(user.SpecialRelics().CanResetSpecialRelic(FIRST_PAGE, error), refusal == nullptr);
        const Ref<UIRelicInfoPanel> panel = Open(FIRST_RELIC);
        panel->OnTabBtnClick(static_cast<int>(UIRelicInfoPanel::TabType::SPECIAL_RELIC));
        UIRelicInfoPanelSpecialRelicPage* specialPage =
            Node::FindComponent<UIRelicInfoPanelSpecialRelicPage>();
        ASSERT_NE(specialPage, nullptr);
        specialPage->OnResetBtnClick();
        Step();

        const bool asked = UIConfirmPopupManager::GetNowCostConfirmPopup() != nullptr;
        EXPECT_EQ(asked, refusal == nullptr) << "a price is asked only for a reset that can happen";
        if (refusal) {
            EXPECT_TRUE(IsTextShown(refusal));
        }
        // The panel closes before the next case opens its own, so that the search for the page
        // component finds the new one.
        panel->CloseWithAbove();
        Step();
    }
}

TEST_F(UIRelicInfoPanelTest, TheLevelUpNoticeGoesWithTheRelicItSpeaksOf) {
    const RelicInfoData& closed =
        *TableManager::RelicInfoTable().GetValue(RelicRules::GetRelicIdByTypeAndLevel(FIRST_RELIC, 0));
    const auto noticeShown = [] { return Node::FindComponent<UIRelicInfoPanelNotice>() != nullptr; };
    // -1 is no tab; it picks the second way of leaving the relic, by SetUI with the next type.
    for (const int tab : {static_cast<int>(UIRelicInfoPanel::TabType::SPECIAL_RELIC), -1}) {
        user.Items().SetItem(closed.costId, Decimal(closed.CostValue));
        const Ref<UIRelicInfoPanel> panel = Open(FIRST_RELIC);
        // The pass before has raised the relic to level 1, so its record goes back to the level 0
        // row. Open has already filled the panel by then, hence the second SetUI, and the price is
        // given anew on each pass.
        user.Relics().GetUserRelicData(FIRST_RELIC)->RelicId = closed.Id;
        panel->SetUI(FIRST_RELIC);
        Tap("LevelUpBtn");
        ASSERT_TRUE(noticeShown());

        // Another tab, or the next relic by the arrow.
        if (tab >= 0) {
            panel->OnTabBtnClick(tab);
        } else {
            panel->SetUI(FIRST_RELIC + 1);
        }
        EXPECT_FALSE(noticeShown()) << tab;
    }
}

TEST_F(UIRelicInfoPanelTest, TheOpenPanelFollowsThePriceHeldAndALevelRaisedElsewhere) {
    const RelicInfoData& closed =
        *TableManager::RelicInfoTable().GetValue(RelicRules::GetRelicIdByTypeAndLevel(FIRST_RELIC, 0));
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Both changes act on one player in this order, so the price that the first adds is there when
    // the second opens the relic.
    const std::vector<Change> changes = {
        {"the price drops in the fight behind it",
         [&] {
             user.Items().AddItemCount(closed.costId, Decimal(closed.CostValue), LogSourceType::item_use);
         }},
        {"the relic is opened elsewhere",
         [&] {
             LevelUpRelicErrorType error{};
             // A fatal assertion leaves only the lambda that it stands in, not the whole test.
             ASSERT_TRUE(user.Relics().LevelUpRelic(FIRST_RELIC, error));
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(FIRST_RELIC); }, change.make);
    }
}

}  // namespace
}  // namespace ember
