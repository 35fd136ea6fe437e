/*
 * Runs the boss raid rules against a player whose server clock is pinned to one noon. A test
 * plants saved values straight into the sub info record, calls the rules, and then checks both
 * what the getters return and what the record holds. The pass bonus reaches the rules through a
 * PassBuffServices fake, which a test installs before it triggers the payout or reads the limit.
 * Score, clear count and last play time are kept for each raid, and the last play time decides
 * when the daily values are dropped.
 */
#include <limits>

#include "core/time/TimeManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/rows/DungeonRows.h"
#include "tables/shared/PassRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

// Noon leaves twelve hours to either midnight, so times on both sides of a day change can be
// planted without moving the clock.
const DateTime TODAY_NOON(2030, 3, 10, 12, 0, 0);
constexpr int64_t RAID_TICKET = 7101;

// Answers 0.1 for just one pair of pass and buff, so a rule that asked for another pair would pay
// no bonus.
struct RaidPass : PassBuffServices {
    float GetSeasonPassBuffValue(vantel::SeasonPassType pass, vantel::BuffType buff) const override {
        const bool isRaidBonus =
            pass == vantel::SeasonPassType::BossRaid && buff == vantel::BuffType::BOSSRAID_REWARD_UP;
        return isRaidBonus ? 0.1F : 0;
    }
};

/// A pass whose buff does not fit in a count.
struct BoundlessPass : PassBuffServices {
    // Converting infinity to int is undefined in C++, so a caller has to clamp the value before it
    // casts.
    float GetSeasonPassBuffValue(vantel::SeasonPassType, vantel::BuffType) const override {
        return std::numeric_limits<float>::infinity();
    }
};

class BossRaidRulesTest : public PlayerTest {
protected:
    BossRaidRulesTest() { TimeManager::SetServerTickByDateTime(TODAY_NOON); }

    BossRaidRules& raids = state.BossRaids();
    // The same record that the rules read and write, so a test can plant a save here and see the
    // result without a getter.
    UserSubInfo& info = records.userSubDataInfo;
};

TEST_F(BossRaidRulesTest, APlayRaisesOnlyTheScoresThatItBeatsAndAddsItsClears) {
    info.TodayBossRaidScore3 = 700;
    info.BestBossRaidScore3 = 900;

    // 500 beats neither 700 nor 900, yet the play still adds its clear and stamps its time.
    ExpectChangesMarked([&] { raids.SetBossRaidScore(BossRaidType::RAID_3, 500, 1); });
    EXPECT_EQ(raids.GetTodayBossRaidScore(BossRaidType::RAID_3), 700);
    EXPECT_EQ(raids.GetBestBossRaidScore(BossRaidType::RAID_3), 900);
    EXPECT_EQ(raids.GetTodayBossRaidClearCount(BossRaidType::RAID_3), 1);
    EXPECT_EQ(raids.GetLastBossRaidTime(BossRaidType::RAID_3), TODAY_NOON.Ticks());

    raids.SetBossRaidScore(BossRaidType::RAID_3, 1000, 2);
    EXPECT_EQ(raids.GetTodayBossRaidScore(BossRaidType::RAID_3), 1000);
    EXPECT_EQ(raids.GetBestBossRaidScore(BossRaidType::RAID_3), 1000);
    EXPECT_EQ(raids.GetTodayBossRaidClearCount(BossRaidType::RAID_3), 3);
}

TEST_F(BossRaidRulesTest, AClearedRaidPaysItsRewardWithThePassBonus) {
    services.Install<PassBuffServices, RaidPass>();
    // With the table emptied first, the row put in next is the only reward that can be found.
    ReplaceRows(TableManager::RaidRewardInfoTable(), {});
    PutRows(TableManager::RaidRewardInfoTable(), {{.Id = 1,
                                                   .BossRaidType = static_cast<int64_t>(BossRaidType::RAID_2),
                                                   .Level = 1,
                                                   .Score = 5000,
                                                   .RewardId = RAID_TICKET,
                                                   .RewardValue = 1000}});
    // Starting from a holding of none, the final count is the payout alone.
    Give(RAID_TICKET, 0);

    int64_t rewardId = 0;
    Decimal rewardValue;
    Decimal bonusCount;
    // 4000 is short of the row's 5000, and the level 1 reward is paid all the same: 1000 plus 1000
    // * 0.1 = 100 makes 1100. The bonus is compared with an exact 100, so the rounding error of
    // 0.1F must not reach the count.
    raids.ClearBossRaid(BossRaidType::RAID_2, 4000, rewardId, rewardValue, bonusCount);

    EXPECT_EQ(rewardId, RAID_TICKET);
    EXPECT_EQ(bonusCount, Decimal(100));
    EXPECT_EQ(CountOf(RAID_TICKET), Decimal(1100));
    EXPECT_EQ(raids.GetTodayBossRaidClearCount(BossRaidType::RAID_2), 1);
    // ElementsAre wants exactly one entry, so the whole clear asks for a single upload.
    EXPECT_THAT(services.uploadChances, testing::ElementsAre(PlayerServices::CERTAIN_UPLOAD));
}

TEST_F(BossRaidRulesTest, APassBuffTooLargeForACountAllowsTheMostRaids) {
    services.Install<PassBuffServices, BoundlessPass>();
    EXPECT_EQ(state.StageStarts().DailyRaidLimit(), std::numeric_limits<int>::max());
}

TEST_F(BossRaidRulesTest, TheGuildRaidKeepsScoresButCountsNoClears) {
    raids.ClearGuildBossRaid(BossRaidType::GUILD_RAID_1, 321);

    EXPECT_EQ(raids.GetBestBossRaidScore(BossRaidType::GUILD_RAID_1), 321);
    EXPECT_EQ(raids.GetTodayBossRaidClearCount(BossRaidType::GUILD_RAID_1), 0);
    EXPECT_THAT(services.uploadChances, testing::ElementsAre(PlayerServices::CERTAIN_UPLOAD));
}

TEST_F(BossRaidRulesTest, AnUnknownRaidReadsAsZeroAndChangesNothing) {
    // NONE must not fall through to the first raid, whose fields are the ones without a number in
    // their names.
    raids.SetBossRaidScore(BossRaidType::NONE, 500, 1);

    EXPECT_EQ(raids.GetTodayBossRaidScore(BossRaidType::NONE), 0);
    EXPECT_EQ(raids.GetBestBossRaidScore(BossRaidType::NONE), 0);
    EXPECT_EQ(raids.GetLastBossRaidTime(BossRaidType::NONE), 0);
    EXPECT_EQ(info.BestBossRaidScore, 0);
}

TEST_F(BossRaidRulesTest, TodaysScoreIsForgottenOnlyOnceANewServerDayHasBegun) {
    info.TodayBossRaidScore = 50;
    info.BossRaidClearCount = 2;
    // One second past midnight is still the pinned day, so score and clears stay.
    info.LastBossRaidTime = DateTime(2030, 3, 10, 0, 0, 1).Ticks();

    raids.InitTodayBossRaidScore(BossRaidType::RAID_1);
    EXPECT_EQ(info.TodayBossRaidScore, 50);

    // Only a little over twelve hours before the clock, so it is the calendar day that counts and
    // not a span of 24 hours.
    info.LastBossRaidTime = DateTime(2030, 3, 9, 23, 59, 59).Ticks();
    raids.InitTodayBossRaidScore(BossRaidType::RAID_1);
    EXPECT_EQ(info.TodayBossRaidScore, 0);
    EXPECT_EQ(info.BossRaidClearCount, 0);
    EXPECT_TRUE(services.marks.contains(LocalSaveDataType::SUB_DATA));
}

TEST_F(BossRaidRulesTest, ALastPlayThatASaveDatesPastTodayHoldsNoClearsBack) {
    // The second value is the largest tick count, to which nothing can be added without overflow.
    for (const int64_t saved : {DateTime(2030, 3, 11).Ticks(), std::numeric_limits<int64_t>::max()}) {
        // Planted afresh on each pass, because the reset before it has cleared them.
        info.TodayBossRaidScore = 50;
        info.BossRaidClearCount = 2;
        info.LastBossRaidTime = saved;
        raids.InitTodayBossRaidScore(BossRaidType::RAID_1);
        EXPECT_EQ(info.TodayBossRaidScore, 0) << saved;
        EXPECT_EQ(info.BossRaidClearCount, 0) << saved;
    }
}

TEST_F(BossRaidRulesTest, TheGuildBossBestsAreOverwrittenAsTheyCome) {
    raids.SetGuildBossBestLevel(7);
    raids.SetBestGuildBossDamagePercent(12.5);
    // A lower level replaces a higher one, unlike the raid scores, which only rise.
    raids.SetGuildBossBestLevel(3);

    EXPECT_EQ(raids.GetGuildBossBestLevel(), 3);
    EXPECT_EQ(raids.GetBestGuildBossDamagePercent(), 12.5);
}

TEST_F(BossRaidRulesTest, EarthIsWeakenedMostInTheOrdealStages) {
    EXPECT_EQ(BossRaidRules::GetOrdealStageDebuffValue(ElementType::EARTH), 1000);
    EXPECT_EQ(BossRaidRules::GetOrdealStageDebuffValue(ElementType::FIRE), 50);
    EXPECT_EQ(BossRaidRules::GetOrdealStageDebuffValue(ElementType::NONE), 0);
}

}  // namespace
}  // namespace ember
