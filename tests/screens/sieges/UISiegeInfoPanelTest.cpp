/*
 * Checks the siege panel and the timed rewards behind it: a reward whose stage is cleared can be
 * started, fills with the server clock and is collected in whole periods. The fixture swaps the
 * shipped rewards for three small rows, sets the clock and clears the stage they depend on, so
 * that amounts can be worked out by hand. Tests start productions through the siege rules, open
 * the panel, move the clock where time matters, and read texts, slots, effects or red dots. Extra
 * reward rows are put in the table before the panel opens.
 */
#include <gmock/gmock.h>

#include "core/options/OptionManager.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/sieges/UISiegeInfoPanel.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/SiegeRewardType.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr int64_t GOLD = 100;
constexpr int64_t MEAT = 109;
constexpr int64_t FIRST_CASTLE_BOSS = 30010031;
// These are ids of reward rows, not lengths of time; the periods are in the rows themselves, 1800,
// 7200 and 600 seconds.
constexpr int64_t HALF_HOURLY = 1;
constexpr int64_t TWO_HOURLY = 2;
constexpr int64_t TEN_MINUTES = 3;
// The clock starts here in every test, so a production started right away has START as the origin
// of its elapsed time.
const DateTime START(2030, 3, 1, 12, 0, 0);

class UISiegeInfoPanelTest : public UITest {
protected:
    UISiegeInfoPanelTest() {
        UseShippedTables();
        // Emptied first, so that no shipped reward adds to the yields, the list rows or the dots
        // that the tests count.
        ReplaceRows(TableManager::SiegeRewardInfoTable(), {});
        PutRows(TableManager::SiegeRewardInfoTable(), {{.Id = HALF_HOURLY,
                                                        .ActivateStageId = FIRST_CASTLE_BOSS,
                                                        .RewardId = GOLD,
                                                        .RewardValue = 5,
                                                        .RewardTimeSec = 1800},
                                                       {.Id = TWO_HOURLY,
                                                        .ActivateStageId = FIRST_CASTLE_BOSS,
                                                        .RewardId = GOLD,
                                                        .RewardValue = 5,
                                                        .RewardTimeSec = 7200},
                                                       {.Id = TEN_MINUTES,
                                                        .ActivateStageId = FIRST_CASTLE_BOSS,
                                                        .RewardId = MEAT,
                                                        .RewardValue = 5,
                                                        .RewardTimeSec = 600}});
        // Set before a test can start a production, since later clock settings are measured from
        // START.
        TimeManager::SetServerTickByDateTime(START);
        // Unlocks the three rows, which all name this stage. It starts none of them: each test
        // starts the productions it needs.
        user->Stages().CheatAddClearStage(FIRST_CASTLE_BOSS);
    }

    Ref<UISiegeInfoPanel> Open() {
        Ref<UISiegeInfoPanel> panel = PushPanel<UISiegeInfoPanel>();
        panel->SetUI();
        return panel;
    }

    // Initialised before the constructor's body, which already uses it to clear the stage.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UISiegeInfoPanelTest, TheHourlyYieldCountsWholePeriodsOfAnHour) {
    user->Sieges().StartProduceSiegeReward(HALF_HOURLY);
    user->Sieges().StartProduceSiegeReward(TWO_HOURLY);
    Open();
    // An hour holds two whole periods of 1800 seconds, 2 x 5 = 10 gold, and no whole period of
    // 7200 seconds. Counting the part period would add 2.5 and give 12.5.
    EXPECT_EQ(WordsOf("amount", &Shown("gold")), "10");
}

TEST_F(UISiegeInfoPanelTest, CollectingGivesTheWholePeriodsAndKeepsTheRest) {
    user->Sieges().StartProduceSiegeReward(TEN_MINUTES);
    Ref<UISiegeInfoPanel> panel = Open();
    // 25 minutes are two and a half periods of 10 minutes. At 5 meat each that makes 12.5 in
    // progress, of which the slot shows 12; collecting pays the two whole periods, 10, and leaves
    // 5 minutes running.
    TimeManager::SetServerTickByDateTime(START + TimeSpan::FromMinutes(25));
    Step();
    const std::vector<UISiegeInfoPanelSlot*> slots = Node::FindComponents<UISiegeInfoPanelSlot>();
    // Slots are matched by the reward they are bound to, so the order of the rows does not matter.
    const auto meat = std::ranges::find(slots, TEN_MINUTES, &UISiegeInfoPanelSlot::SiegeRewardId);
    ASSERT_NE(meat, slots.end());
    const Decimal amount = user->Sieges().GetSiegeRewardItemValue(TEN_MINUTES);
    EXPECT_NEAR(amount.ToDouble(), 12.5, 0.01);
    EXPECT_EQ(WordsOf("ItemCountText", &(*meat)->GetNode()), "12");

    // Comparing with the stock just before the click keeps the check independent of what a new
    // user owns.
    const Decimal before = user->Items().GetItemCount(MEAT);
    panel->OnAcquireBtnClick();
    EXPECT_EQ(user->Items().GetItemCount(MEAT), before + 10);
    // A frame's worth of time has passed since.
    EXPECT_NEAR(static_cast<double>(user->Sieges().GetSiegeRewardPassedTimeTicks(TEN_MINUTES)),
                static_cast<double>(TimeSpan::FromMinutes(5).Ticks()),
                static_cast<double>(TimeSpan::FromSeconds(1).Ticks()));
}

// The flash of a completed period belongs to that reward: a row drawn anew for another tab does not carry
// it over to a reward that produces nothing.
TEST_F(UISiegeInfoPanelTest, APeriodsFlashDoesNotOutliveTheRowsBinding) {
    Make<ResourceManager>();
    // The material tab fills the same rows, none of them producing.
    const auto material = std::ranges::find_if(TableManager::ItemInfoTable(), [](const auto& entry) {
        return entry.second.Type == ItemType::MATERIAL;
    });
    ASSERT_NE(material, TableManager::ItemInfoTable().end());
    // As many material rewards as the first tab has rows, so each of its slots has a reward of the
    // other tab to be bound to. None of the three is started.
    for (const int64_t id : {11, 12, 13}) {
        PutRows(TableManager::SiegeRewardInfoTable(), {{.Id = id,
                                                        .ActivateStageId = FIRST_CASTLE_BOSS,
                                                        .RewardId = material->first,
                                                        .RewardValue = 1,
                                                        .RewardTimeSec = 600}});
    }
    user->Sieges().StartProduceSiegeReward(TEN_MINUTES);
    Ref<UISiegeInfoPanel> panel = Open();
    // Counts only effects active in the hierarchy, since a finished or unused effect may still
    // exist as a component of its row.
    const auto flashes = [&] {
        return std::ranges::count_if(
            panel->GetNode().GetComponentsInChildren<UIFxRectangle>(),
            [](const UIFxRectangle* fx) { return fx->GetNode().ActiveInHierarchy(); });
    };
    // One minute past the first period of 10 minutes, so the one running production has completed
    // exactly one period.
    TimeManager::SetServerTickByDateTime(START + TimeSpan::FromMinutes(11));
    Step();
    // Without a flash to begin with, finding none after the change of tab would prove nothing.
    ASSERT_EQ(flashes(), 1);

    panel->OnTabBtnClick(static_cast<int>(SiegeRewardType::MATERIAL));
    Step();
    EXPECT_EQ(flashes(), 0);
}

// The panel opens on the first tab's rows alone, with the row above the first that can start at the top of
// the list; with none that can start it stays at the top.
TEST_F(UISiegeInfoPanelTest, TheListOpensOnTheFirstTabAtTheFirstRewardThatCanStart) {
    constexpr int ROWS = 12;
    // All rows pay gold, so they share the first tab, and all are unlocked by the cleared stage.
    // Which of them can start then depends only on which are already producing.
    Table<SiegeRewardInfoData> rewards;
    for (int64_t id = 1; id <= ROWS; ++id) {
        rewards.Add(id, {.Id = id,
                         .ActivateStageId = FIRST_CASTLE_BOSS,
                         .RewardId = GOLD,
                         .RewardValue = 1,
                         .RewardTimeSec = 600});
    }
    ReplaceRows(TableManager::SiegeRewardInfoTable(), rewards);
    // Finds the top row by geometry: the active slot whose upper edge lies nearest the upper edge
    // of the list. Inactive slots are skipped because they may keep an old place and id. The
    // result is 0 when no slot is active, which matches no reward id.
    const auto topRow = [](const UISiegeInfoPanel& panel) {
        const float top =
            RectTransform::Of(*panel.GetNode().FindDescendant("SlotListView")).WorldRect().YMax();
        int64_t shown = 0;
        float nearest = std::numeric_limits<float>::max();
        for (const UISiegeInfoPanelSlot* slot :
             panel.GetNode().GetComponentsInChildren<UISiegeInfoPanelSlot>()) {
            const float gap = std::abs(RectTransform::Of(slot->GetNode()).WorldRect().YMax() - top);
            if (slot->GetNode().ActiveInHierarchy() && gap < nearest) {
                nearest = gap;
                shown = slot->SiegeRewardId();
            }
        }
        return shown;
    };

    // With 1 and 2 producing, 3 is the first that can start, so the list should open with row 2 at
    // its top.
    user->Sieges().StartProduceSiegeReward(1);
    user->Sieges().StartProduceSiegeReward(2);
    Ref<UISiegeInfoPanel> panel = Open();
    Step();
    EXPECT_EQ(panel->Rows().size(), static_cast<size_t>(ROWS));
    EXPECT_EQ(topRow(*panel), 2) << "the row above the third, the first that can start";

    // Now all twelve produce and none can start. The panel is closed and opened again because the
    // starting place of the list belongs to the opening.
    for (int64_t id = 3; id <= ROWS; ++id) {
        user->Sieges().StartProduceSiegeReward(id);
    }
    PopPanel();
    panel = Open();
    Step();
    EXPECT_EQ(topRow(*panel), 1);
}

// An equipment reward is collected while the bag has room.
TEST_F(UISiegeInfoPanelTest, TheEquipmentTabCollectsWhileTheBagHasRoom) {
    // Takes whichever equipment item the table yields first, so the test depends on no particular
    // item id.
    const auto piece = std::ranges::find_if(TableManager::ItemInfoTable(), [&](const auto& entry) {
        return user->Equipment().IsEquipmentItemType(entry.first);
    });
    ASSERT_NE(piece, TableManager::ItemInfoTable().end());
    PutRows(TableManager::SiegeRewardInfoTable(), {{.Id = 21,
                                                    .ActivateStageId = FIRST_CASTLE_BOSS,
                                                    .RewardId = piece->first,
                                                    .RewardValue = 1,
                                                    .RewardTimeSec = 600}});
    user->Sieges().StartProduceSiegeReward(21);
    Ref<UISiegeInfoPanel> panel = Open();
    panel->OnTabBtnClick(static_cast<int>(SiegeRewardType::EQUIPMENT));
    TimeManager::SetServerTickByDateTime(START + TimeSpan::FromMinutes(11));
    Step();
    panel->OnAcquireBtnClick();
    // 11 minutes had passed. Collecting takes off the whole period of 10 and leaves about 1; had
    // the reward been refused, the full 11 would remain and fail this.
    EXPECT_LT(user->Sieges().GetSiegeRewardPassedTimeTicks(21), TimeSpan::FromMinutes(10).Ticks())
        << "the period was collected";
}

TEST_F(UISiegeInfoPanelTest, NothingReadyIsSaidAndNothingIsGiven) {
    Ref<UISiegeInfoPanel> panel = Open();
    // No production was started, so no period can be complete and the stock must stay exactly as
    // it was.
    const Decimal before = user->Items().GetItemCount(GOLD);
    panel->OnAcquireBtnClick();
    EXPECT_EQ(user->Items().GetItemCount(GOLD), before);
}

TEST_F(UISiegeInfoPanelTest, AStartableRewardMarksItsTab) {
    // Set before the panel opens, so that its dots are first drawn with the red dot system on.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    Open();
    // The three fixture rewards are unlocked and not started, which lights their tab. No row pays
    // equipment, so that tab stays dark.
    EXPECT_TRUE(Shown("costDot").GetComponent<UIReddot>()->IsRedDotOn());
    EXPECT_FALSE(Shown("equipmentDot").GetComponent<UIReddot>()->IsRedDotOn());
}

// A tab whose rewards are all still locked has nothing to start or collect, whatever another tab produces.
TEST_F(UISiegeInfoPanelTest, ATabOfLockedRewardsHasNoDotWhileAnotherProduces) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    // The lambda returns a value, so it uses EXPECT_NE: the ASSERT macros return without one and
    // compile only in functions that return void.
    const auto firstOf = [&](auto isKind) {
        const auto row = std::ranges::find_if(TableManager::ItemInfoTable(), isKind);
        EXPECT_NE(row, TableManager::ItemInfoTable().end());
        return row->first;
    };
    const int64_t material =
        firstOf([](const auto& entry) { return entry.second.Type == ItemType::MATERIAL; });
    const int64_t piece =
        firstOf([&](const auto& entry) { return user->Equipment().IsEquipmentItemType(entry.first); });
    // The fixture clears another stage, so rewards tied to this one stay locked.
    constexpr int64_t UNCLEARED_STAGE = 90010031;
    PutRows(TableManager::SiegeRewardInfoTable(),
            {{.Id = 31, .ActivateStageId = UNCLEARED_STAGE, .RewardId = material, .RewardTimeSec = 600},
             {.Id = 32, .ActivateStageId = UNCLEARED_STAGE, .RewardId = piece, .RewardTimeSec = 600}});
    // A production on the gold tab, to show that its activity does not spill over to the dots of
    // the other two tabs.
    user->Sieges().StartProduceSiegeReward(HALF_HOURLY);

    Open();
    EXPECT_FALSE(Shown("materialDot").GetComponent<UIReddot>()->IsRedDotOn());
    EXPECT_FALSE(Shown("equipmentDot").GetComponent<UIReddot>()->IsRedDotOn());
}

/// The top bar carries the panel's title and the gold and gems while it is on top, and leaves with it.
TEST_F(UISiegeInfoPanelTest, TheTopBarStandsOverThePanelWhileItIsOpen) {
    // The fixture has no top bar of its own, so one is put up before the panel opens and before
    // Instance is asked for it.
    Show(R"(<UITopBar name="bar"/>)");
    // The same node is checked before and after the back press: the bar itself stays, and only
    // this body is switched on and off.
    const Node& body = *UITopBar::Instance().GetNode().FindDescendant("RootObj");
    Open();
    Step();
    ASSERT_TRUE(body.ActiveSelf());
    EXPECT_EQ(WordsOf("NameText", &body), "Siege");
    for (std::string_view counter : {"ResValue1", "ResValue2"}) {
        EXPECT_TRUE(body.FindDescendant(counter)->ActiveSelf()) << counter;
    }

    PressBack();
    EXPECT_FALSE(body.ActiveSelf());
}

TEST_F(UISiegeInfoPanelTest, TheOpenPanelFollowsAProductionStartedElsewhere) {
    Open();
    Step();
    ASSERT_EQ(WordsOf("amount", &Shown("gold")), "0");

    // Started through the rules with the panel already open and not reopened. The figure is the
    // yield of an hour, two periods of 5, so it jumps to 10 without any time having to pass.
    user->Sieges().StartProduceSiegeReward(HALF_HOURLY);
    Step();

    EXPECT_EQ(WordsOf("amount", &Shown("gold")), "10");
}

// Nothing is noted as changed when the productions reach their cap: time alone fills them.
TEST_F(UISiegeInfoPanelTest, ATabsDotLightsWhenItsProductionsFillWithThePanelOpen) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    // Late enough that no day turns while they fill.
    const DateTime started = START + TimeSpan::FromHours(4);
    TimeManager::SetServerTickByDateTime(started);
    // All three are started so that nothing on the tab can be started, which would light the dot
    // for another reason.
    for (const int64_t id : {HALF_HOURLY, TWO_HOURLY, TEN_MINUTES}) {
        user->Sieges().StartProduceSiegeReward(id);
    }
    Open();
    Step();
    // Held across the long wait, so the check at the end concerns the dot of the panel that stayed
    // open.
    const UIReddot& costDot = *Shown("costDot").GetComponent<UIReddot>();
    ASSERT_FALSE(costDot.IsRedDotOn()) << "nothing to start, nothing full";

    // Lets the 11 hours pass as a frame instead of setting the clock, so the open panel lives
    // through the wait.
    StepFrameOf(TimeSpan::FromHours(11).TotalSeconds());
    Step(2);
    // Makes sure the wait was long enough: if the cap had not been reached, a dark dot would say
    // nothing about the panel.
    ASSERT_TRUE(user->Sieges().IsMaxSiegeRewardTime(TWO_HOURLY));

    EXPECT_TRUE(costDot.IsRedDotOn());
}

TEST_F(UISiegeInfoPanelTest, AnHourlyRewardHalfWayShowsLessThanOneWhileNothingCanBeCollected) {
    // An id that the fixture's rows 1 to 3 leave free, so the new row joins them.
    constexpr int64_t HOURLY_ONE = 4;
    PutRows(TableManager::SiegeRewardInfoTable(), {{.Id = HOURLY_ONE,
                                                    .ActivateStageId = FIRST_CASTLE_BOSS,
                                                    .RewardId = MEAT,
                                                    .RewardValue = 1,
                                                    .RewardTimeSec = 3600}});
    user->Sieges().StartProduceSiegeReward(HOURLY_ONE);
    Open();
    // Half of the 3600 seconds gives 0.5 of the one piece of meat.
    TimeManager::SetServerTickByDateTime(START + TimeSpan::FromMinutes(30));
    Step();
    const std::vector<UISiegeInfoPanelSlot*> slots = Node::FindComponents<UISiegeInfoPanelSlot>();
    const auto hourly = std::ranges::find(slots, HOURLY_ONE, &UISiegeInfoPanelSlot::SiegeRewardId);
    ASSERT_NE(hourly, slots.end());
    ASSERT_FALSE(user->Sieges().CanReceiveSiegeReward(HOURLY_ONE));
    // Either rounding down or showing the fraction is accepted. A "1" would promise a piece that
    // cannot be collected yet.
    EXPECT_THAT(WordsOf("ItemCountText", &(*hourly)->GetNode()), testing::AnyOf("0", "0.5"));
}

}  // namespace
}  // namespace ember
