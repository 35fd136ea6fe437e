/*
 * Runs a player's start over an in-memory player and checks what the records hold afterwards. A
 * typical test makes fresh data with MakeNewData, damages or sets one record, then calls
 * InitUserData or PrepareForMainScene and reads the result through the rules. MakeNewData comes
 * first because it wipes what the player had, so anything set earlier would be lost. Tests about a
 * single part of the start call the calendar or repair rules directly, after moving the server
 * clock. Tests that need a running game with timers use StartPlaying, whose player is a separate
 * object from the fixture's state.
 */
#include <limits>

#include "core/options/OptionManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Templates.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/CalendarRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/life_cycle/LifeCycleServices.h"
#include "player/rules/life_cycle/RepairRules.h"
#include "player/rules/life_cycle/TimerRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/store/StoreRules.h"
#include "sdk/web/VantelManager.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/EventRows.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

// One store row for each kind of purchase limit, so that a cleared count tells which period has
// turned.
constexpr int64_t DAILY = 900001;
constexpr int64_t WEEKLY = 900002;
constexpr int64_t MONTHLY = 900003;

// Names tab 2 as the preset's skill tab. A new player starts on tab 0, so the number shows whether
// a start has asked this service.
struct Preset : LifeCycleServices {
    std::optional<PresetTabs> EquippedPresetTabs() const override { return PresetTabs{.skillTabIndex = 2}; }
};

// Holds the three limited store rows, helpers that buy and count them, and a way to start a whole
// running game.
class LifeCycleRulesTest : public PlayerTest {
protected:
    LifeCycleRulesTest() {
        PutRows(TableManager::StoreInfoTable(), {{.Id = DAILY, .LimitItemType = LimitItemType::DAY},
                                                 {.Id = WEEKLY, .LimitItemType = LimitItemType::WEEK},
                                                 {.Id = MONTHLY, .LimitItemType = LimitItemType::MONTH}});
    }

    // Sets each count to 1 instead of adding to it, so a repeated call restores the same state and
    // a later 0 can only come from a refill in between.
    static void BuyEach(PlayerState& player) {
        for (const int64_t id : {DAILY, WEEKLY, MONTHLY}) {
            player.Store().SetStoreItemCount(id, 1);
        }
    }

    // The order is day, week, month: {0, 1, 1} means that only the daily count was cleared.
    static std::array<int, 3> Purchases(PlayerState& player) {
        const StoreRules& store = player.Store();
        return {store.GetBuyStoreItemCount(DAILY), store.GetBuyStoreItemCount(WEEKLY),
                store.GetBuyStoreItemCount(MONTHLY)};
    }

    /// The player of a running game, with its clock and timers.
    UserInfoManager& StartPlaying() {
        // The order matters here: the managers, the network answers and the web configuration must
        // stand before the cloud and the player are made, because InitUserData already sends
        // requests. An answer that is registered later would miss them.
        Templates::Instantiate("CoreManagers");
        Templates::Instantiate("UIManagers");
        FakeTransport& network = FakeTransport::Install();
        // A new day asks the server for the mission passes again, and the start for the special mission.
        network.Answer("/mission-pass/", R"({"missionPasses": []})");
        network.Answer("/special-mission/", "{}");
        vantel::VantelManager::Get().SetConfig(
            {.gameWebServices = {{.webServerBaseUrl = "https://game.test"}}});
        Make<QXVantelManager>()->TakeCloud();
        UserInfoManager& user = *Make<UserInfoManager>();
        // This is already one full start, so a test that calls InitUserData again on the returned
        // player is testing a second start within the same run.
        user.LifeCycle().MakeNewData("key");
        user.LifeCycle().InitUserData();
        return user;
    }

    // Reached directly so that a test can run one step of the start and check its marked changes
    // without the noise of the others.
    CalendarRules& calendar = state.Rule<CalendarRules>();
    RepairRules& repairs = state.Rule<RepairRules>();
};

// The 500 gold is given before MakeNewData, so the zero afterwards proves that the old items were
// wiped and not merely that none were handed out. The relic maps are compared with their tables
// because a start fills in an entry for each row, owned or not.
TEST_F(LifeCycleRulesTest, ANewPlayerOwnsOnlyTheStartingKit) {
    Give(GameVariables::GoldItemId, 500);
    state.LifeCycle().MakeNewData("key");
    state.LifeCycle().InitUserData();

    EXPECT_EQ(CountOf(GameVariables::GoldItemId), 0);
    EXPECT_EQ(records.userSubDataInfo.AuthKey, "key");
    EXPECT_EQ(records.userStatInfo.Promotion, 101);
    EXPECT_TRUE(state.Skills().HasSkill(11));
    EXPECT_TRUE(state.Flags().IsAutoUseSkillMode());
    EXPECT_EQ(services.GetOption(OptionType::AUTO_EQUIP_SKILL), 1);

    EXPECT_EQ(records.relicMap.Count(), TableManager::CachedRelicInfoTable().Count());
    EXPECT_EQ(records.specialRelicDatabase.dataMap.Count(),
              TableManager::CachedSpecialRelicInfoTable().Count());
    EXPECT_GT(state.TotalStats().GetUserBattlePower(), 0);
}

// A doll at level L is due L - 1 collections, and the catch-up adds what is missing as experience.
// At level 11 that is 10; collection level 2 with 3 experience already stands for 8, so 2 are
// added and 3 becomes 5. At level 9 the 8 that are due are already there, and 3 stays.
TEST_F(LifeCycleRulesTest, TheLastDollsCollectionCatchesUpWithItsLevelOnce) {
    constexpr int64_t LAST_DOLL = 604;
    const struct {
        int dollLevel;
        UserDollCollectionData collection;
        int expAfter;
    } cases[] = {
        // Level 2 and 3 experience count 8 collections, level 11 asks for 10.
        {11, {LAST_DOLL, 2, 3}, 5},
        {9, {LAST_DOLL, 2, 3}, 3},
        {1, {LAST_DOLL, 0, 0}, 0},
        // A saved level far beyond any table is caught up in one step.
        {std::numeric_limits<int>::max(), {LAST_DOLL, 1, 0}, std::numeric_limits<int>::max() - 1},
    };
    // Each case clears the migration flag and both maps first, because the flag left by the case
    // before would keep the catch-up from running.
    for (const auto& c : cases) {
        records.userSubDataInfo.HasMigrationLastDollCollection = false;
        records.dollMap.Clear();
        state.Dolls().AddDoll(LAST_DOLL, 1);
        records.dollMap.At(LAST_DOLL).Level = c.dollLevel;
        records.dollCollectionMap.Clear();
        records.dollCollectionMap.Add(LAST_DOLL, c.collection);

        state.LifeCycle().PrepareForMainScene();
        EXPECT_EQ(state.DollCollection().GetUserDollCollectionExp(LAST_DOLL), c.expAfter) << c.dollLevel;
        EXPECT_TRUE(records.userSubDataInfo.HasMigrationLastDollCollection);

        // The doll level is changed so that a second catch-up would show: 11 becomes 25, which
        // would be due 24 collections. Halving before adding 20 keeps the case with the largest
        // int from overflowing.
        records.dollMap.At(LAST_DOLL).Level = c.dollLevel / 2 + 20;
        state.LifeCycle().PrepareForMainScene();
        EXPECT_EQ(state.DollCollection().GetUserDollCollectionExp(LAST_DOLL), c.expAfter) << "only once";
    }
}

// Tests both sides of the limit. At 899 a start overrides the player's choice and turns the
// automatic mode back on; at 900 the choice to switch it off is kept.
TEST_F(LifeCycleRulesTest, BelowTheLevelLimitEveryStartPutsEverySkillOnAutomaticUse) {
    for (const int level : {899, 900}) {
        state.LifeCycle().MakeNewData("key");
        state.Character().SetUserLevel(level);
        state.Flags().SetAutoUseSkillMode(false);
        state.Skills().SetAutoUseSkill(11, false);

        state.LifeCycle().PrepareForMainScene();
        const bool isBelow = level < 900;
        EXPECT_EQ(state.Flags().IsAutoUseSkillMode(), isBelow) << level;
        EXPECT_EQ(state.Skills().GetAutoUseSkill(11), isBelow) << level;
        if (isBelow) {
            // Walks the whole skill table and not only the owned skills: below the limit, a skill
            // that the player has yet to get must be on automatic use as well.
            for (const SkillInfoData& skill : TableManager::SkillInfoTable().Values()) {
                EXPECT_EQ(records.skillAutoMap.ValueOr(static_cast<int>(skill.Id)), true) << skill.Id;
            }
        }
    }
}

// A save may hold a level whose skill slots it never recorded open: the start opens them, and none beyond.
TEST_F(LifeCycleRulesTest, AStartOpensTheSkillSlotsThatTheSavedLevelHasReached) {
    // A start only ever raises the index in these cases. Level 100 reaches index 7, so a saved 5
    // becomes 7, while a saved 9 stays 9 and no slot is closed again.
    const struct {
        int level;
        int savedIndex;
        int openedIndex;
    } cases[] = {
        {900, 4, 17}, {100, 5, 7}, {100, 9, 9}, {80, 6, 7}, {1, 5, 5},
    };
    for (const auto& c : cases) {
        state.LifeCycle().MakeNewData("key");
        // The level is written straight into the record, so that InitUserData is what has to open
        // the slots.
        records.userStatInfo.Level = c.level;
        state.Skills().SetOpenedSkillSlotIndex(c.savedIndex);

        state.LifeCycle().InitUserData();
        EXPECT_EQ(state.Skills().GetOpenedSkillSlotIndex(), c.openedIndex) << c.level << " " << c.savedIndex;
    }
}

// A start hands a quest to a save that has none, and leaves the quest under way as it is.
TEST_F(LifeCycleRulesTest, AStartGivesAQuestOnlyToASaveWithout) {
    state.LifeCycle().MakeNewData("key");
    const int64_t underWay = records.questInfo.CurQuestId;
    // Zero stands for having no quest. Without this check the comparison below could pass by
    // finding zero both times.
    ASSERT_NE(underWay, 0);
    state.LifeCycle().InitUserData();
    EXPECT_EQ(records.questInfo.CurQuestId, underWay);

    // The same player is now put in the state of a save without a quest, and the next start must
    // fill it in.
    records.questInfo.CurQuestId = 0;
    state.LifeCycle().InitUserData();
    EXPECT_NE(records.questInfo.CurQuestId, 0);
}

// A start gives a save the potion groups that it has opened: the first, and the one after a group at its top.
TEST_F(LifeCycleRulesTest, AStartGivesThePotionGroupsThatAreOpen) {
    state.LifeCycle().MakeNewData("key");
    records.potionGroupInfoMap.Clear();
    state.LifeCycle().InitUserData();
    PotionRules& potions = state.Potions();
    EXPECT_TRUE(potions.HasPotionGroup(1));
    EXPECT_FALSE(potions.HasPotionGroup(2));

    // Raising group 1 to its top opens group 2 at the next start. Group 3 stays closed, because
    // group 2 has only just been handed out and is not at its own top.
    records.potionGroupInfoMap.At(1).Upgrade = GameVariables::MaxPotionUpgradeLevel;
    state.LifeCycle().InitUserData();
    EXPECT_TRUE(potions.HasPotionGroup(2));
    EXPECT_FALSE(potions.HasPotionGroup(3));
}

// What was new in the last run is no longer new at the next start.
TEST_F(LifeCycleRulesTest, AStartClearsTheNewMarkOfEveryItem) {
    state.LifeCycle().MakeNewData("key");
    // At least one item has to carry the mark, or the loop below would pass without testing
    // anything.
    state.Items().SetItem(GameVariables::GemItemId, Decimal(1))->IsNew = true;
    state.LifeCycle().InitUserData();
    for (const auto& [itemId, item] : records.itemMap) {
        EXPECT_FALSE(item.IsNew) << itemId;
    }
}

// Both players install the same preset service and go through the same start. The live one moves
// to the preset's tab 2, while the snapshot stays on tab 0 and gets no relic entries. Their battle
// power must still agree, so leaving out those steps may not change the computed stats.
TEST_F(LifeCycleRulesTest, ASnapshotGetsThePlayersStatsWithItsOwnTabsAndNoRepairs) {
    state.LifeCycle().MakeNewData("key");
    // Taken before either start runs, so both begin from the same new data.
    const auto snapshot = Snapshot();
    snapshot->Services().Install<LifeCycleServices, Preset>();
    services.Install<LifeCycleServices, Preset>();

    snapshot->LifeCycle().InitUserData();
    state.LifeCycle().InitUserData();

    EXPECT_EQ(state.Skills().GetCurEquippedSkillTabIndex(), 2);
    EXPECT_EQ(snapshot->Skills().GetCurEquippedSkillTabIndex(), 0);
    EXPECT_TRUE(snapshot->Records().relicMap.empty());
    EXPECT_EQ(snapshot->TotalStats().GetUserBattlePower(), state.TotalStats().GetUserBattlePower());
}

TEST_F(LifeCycleRulesTest, ASavedTabOutsideTheTabsStartsOnTheFirst) {
    // Covers a negative index, the first index past the end and the smallest int. With N tabs the
    // valid range is 0 to N - 1, so the count itself is already outside.
    for (const int saved : {-5, GameVariables::MaxEquippedSkillTabCount, std::numeric_limits<int>::min()}) {
        state.LifeCycle().MakeNewData("key");
        records.curEquippedSkillTabIndex = saved;
        records.curEquippedPassiveTabIndex = saved;
        state.LifeCycle().InitUserData();

        EXPECT_EQ(state.Skills().GetCurEquippedSkillTabIndex(), 0) << saved;
        EXPECT_EQ(records.curEquippedPassiveTabIndex, 0) << saved;
    }
}

// The starts run in order on one player, and each is compared with the one before it. All three
// counts are bought again before each start, so a 0 means that this very start cleared it. A day
// turns at midnight, and the week turns on Sunday the 27th. By Friday, 1 February, the day and the
// month have turned but not the week, which gives {0, 1, 0}.
TEST_F(LifeCycleRulesTest, AStartCatchesUpOnThePeriodsThatHaveTurned) {
    const struct {
        DateTime start;
        std::array<int, 3> purchasesLeft;
    } starts[] = {
        {{2030, 1, 25, 1}, {1, 1, 1}},  // The first start, on a Friday.
        {{2030, 1, 25, 23}, {1, 1, 1}},
        {{2030, 1, 26}, {0, 1, 1}},
        {{2030, 1, 26, 5}, {1, 1, 1}},
        {{2030, 1, 27}, {0, 0, 1}},
        {{2030, 2, 1}, {0, 1, 0}},
        {{2030, 1, 27, 5}, {1, 1, 1}},  // The entry from the future is dropped.
    };

    for (const auto& [start, purchasesLeft] : starts) {
        TimeManager::SetServerTickByDateTime(start);
        BuyEach(state);
        ExpectChangesMarked([&] { calendar.InitLimitedTimeContents(); });
        EXPECT_EQ(Purchases(state), purchasesLeft) << start;
    }
}

// The clock starts five seconds before midnight and runs for ten, so the day turns while the
// timers are going. That turn has to record the new day; otherwise the start that follows would
// see the 26th as new and clear the second daily purchase too.
TEST_F(LifeCycleRulesTest, ADayThatTurnedDuringPlayIsNotRefilledAgainAtTheNextStart) {
    TimeManager::SetServerTickByDateTime(DateTime(2030, 1, 25, 23, 59, 55));
    UserInfoManager& user = StartPlaying();
    BuyEach(user);
    StepSeconds(10);

    EXPECT_EQ(Purchases(user), (std::array{0, 1, 1}));

    BuyEach(user);
    user.LifeCycle().InitUserData();
    EXPECT_EQ(Purchases(user), (std::array{1, 1, 1}));
}

// A true flag means that the donation was seen, and a new day sets it back to false.
TEST_F(LifeCycleRulesTest, TheGuildDonationIsUnseenAgainAtADayThatTurnedWhileAwayOrInPlay) {
    SecuredPrefs::Init();
    TimeManager::SetServerTickByDateTime(DateTime(2030, 1, 25, 12));
    // This first call records the 25th as the last day seen, which makes the call after the flag
    // is set a start on the same day.
    calendar.InitLimitedTimeContents();
    ReddotRules::SetGuildDonationReddot(true);
    calendar.InitLimitedTimeContents();
    EXPECT_TRUE(ReddotRules::IsGuildDonationReddot()) << "the same day";

    TimeManager::SetServerTickByDateTime(DateTime(2030, 1, 26, 1));
    calendar.InitLimitedTimeContents();
    EXPECT_FALSE(ReddotRules::IsGuildDonationReddot()) << "a start on the next day";

    ReddotRules::SetGuildDonationReddot(true);
    // The clock has not moved since the last start, so the flag is cleared by the turn of the day
    // itself and not by a comparison of dates.
    calendar.OnNextDay();
    EXPECT_FALSE(ReddotRules::IsGuildDonationReddot()) << "a day that turns in play";
}

TEST_F(LifeCycleRulesTest, PlayTimeCountsRealSecondsOnce) {
    UserInfoManager& user = StartPlaying();
    // StartPlaying has already run one start. If this second one added another play timer, the
    // five seconds would be counted twice.
    user.LifeCycle().InitUserData();
    const int64_t before = user.DayMissions().GetDayMissionValue(MissionType::PLAY_TIME);

    // At triple speed 5.5 real seconds are 16.5 game seconds. The expected 5 shows that real time
    // is counted, and in whole seconds.
    Time::SetTimeScale(3);
    StepSeconds(5.5);
    EXPECT_EQ(user.DayMissions().GetDayMissionValue(MissionType::PLAY_TIME) - before, 5);
}

// With an empty table the routine has nothing to look through, so it must finish by itself within
// a few steps instead of running on, and leave the red dot off.
TEST_F(LifeCycleRulesTest, TheShowcaseScanEndsWhenThereIsNoShowcase) {
    ReplaceRows(TableManager::ShowcaseInfoTable(), {});
    const RoutineSlot scan =
        RoutineHost().StartRoutine(state.Rule<TimerRules>().UpdateShowcaseReddotRoutine());
    Step(3);

    EXPECT_FALSE(scan.IsRunning());
    EXPECT_FALSE(state.Rule<TimerRules>().ShowsShowcaseReddot());
}

TEST_F(LifeCycleRulesTest, ANewSeasonalEventClearsTheOldProgressOnce) {
    const DateTime start(GameVariables::ThanksgivingEventStartTimeTick().value());
    UserSubInfo& info = records.userSubDataInfo;

    // The second date lies a year before the configured start, so the reset may not depend on the
    // configured year alone.
    for (const DateTime now : {start.AddDays(3), start.AddYears(-1).AddDays(3)}) {
        TimeManager::SetServerTickByDateTime(now);
        // A zero makes the save look as if it had never been reset, which arms the reset again for
        // the second date.
        info.LastUseItemEventResetTime = 0;
        info.DrawEventLevel = 4;
        ExpectChangesMarked([&] { calendar.InitThanksGivingEventValue(); });
        EXPECT_EQ(info.DrawEventLevel, 1);

        // Progress made after the reset has to survive: level 2 is neither cleared nor marked as
        // changed when the check runs again.
        info.DrawEventLevel = 2;
        ExpectNoChange([&] { calendar.InitThanksGivingEventValue(); });
    }
}

// The true argument resets without the clock being set. Raid 6 loses both its score and its clear
// count, while raid 100, the seasonal one, keeps its 5.
TEST_F(LifeCycleRulesTest, AForcedRaidResetSparesTheSeasonalRaid) {
    UserSubInfo& info = records.userSubDataInfo;
    info.TodayBossRaidScore6 = info.TodayBossRaidScore100 = 5;
    info.BossRaidClearCount6 = 1;

    ExpectChangesMarked([&] { calendar.InitTodayBossRaidScore(true); });
    EXPECT_EQ(info.TodayBossRaidScore6, 0);
    EXPECT_EQ(info.BossRaidClearCount6, 0);
    EXPECT_EQ(info.TodayBossRaidScore100, 5);
}

// Only 13 hours lie between the last raid and now, but midnight is among them, so the date decides
// and not the time elapsed. The best score outlives the day.
TEST_F(LifeCycleRulesTest, TheGuildRaidsScoreOfTodayIsForgottenOnceANewDayHasBegun) {
    TimeManager::SetServerTickByDateTime(DateTime(2030, 1, 26, 1));
    UserSubInfo& info = records.userSubDataInfo;
    info.TodayGuildBossRaidScore1 = info.BestGuildBossRaidScore1 = 100;
    info.LastGuildBossRaidTime1 = DateTime(2030, 1, 25, 12).Ticks();

    calendar.InitTodayBossRaidScore();
    EXPECT_EQ(info.TodayGuildBossRaidScore1, 0) << "the raid tab shows yesterday's score as today's";
    EXPECT_EQ(info.BestGuildBossRaidScore1, 100);
}

TEST_F(LifeCycleRulesTest, TheRankingIsNoNewerThanThisDevicesCopy) {
    int64_t& updateTime = records.userSubDataInfo.LastUpdateRankingTime = 500;
    // The three values work on the same field in turn, so their order matters. Unreadable text and
    // the newer 900 leave 500 alone, and then 300 lowers it; with 300 first, the others would find
    // 300 instead of 500.
    for (const auto& [saved, expected] : {std::pair{"junk", 500}, {"900", 500}, {"300", 300}}) {
        Preferences::SetString(GameVariables::StageRankingSaveTimeKey, saved);
        repairs.InitLastUpdateRankingTime();
        EXPECT_EQ(updateTime, expected);
    }

    // With no copy on the device the time falls back to 1, whatever the record held.
    Preferences::DeleteAll();
    repairs.InitLastUpdateRankingTime();
    EXPECT_EQ(updateTime, 1);
}

// A start that reads the event's time must not throw when there is none to read. The battle power
// shows that the stats were still computed.
TEST_F(LifeCycleRulesTest, AStartGoesOnWhenTheSeasonalEventsStartCannotBeRead) {
    Edit(shared.routineEventData, [](auto& event) { event.eventStartTime = ""; });
    state.LifeCycle().MakeNewData("key");

    EXPECT_NO_THROW(state.LifeCycle().InitUserData());
    EXPECT_GT(state.TotalStats().GetUserBattlePower(), 0);
}

}  // namespace
}  // namespace ember
