/*
 * Checks which timed buffs are running, what they add to the stats, and when they are renewed
 * automatically. Tests start buffs, move the server clock forward and read again, while a fake
 * account supplies the VIP share and the creation time. Whether a buff runs is read from the
 * clock, but the stat totals are stored and change only when an update recomputes them. A snapshot
 * therefore needs its own update before its totals are read.
 */
#include <limits>

#include "core/options/OptionType.h"
#include "core/time/TimeManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/buffs/BuffServices.h"
#include "player/rules/missions/DayMissionRules.h"
#include "tables/GameVariables.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum BuffEffectType;
using testing::ElementsAre;

constexpr StatType GOLD = StatType::GOLD_AMOUNT_UP;
constexpr double MINUTES_PER_DAY = 24 * 60;

struct FakeAccount : BuffServices {
    double GetVipBuffValue(StatType type) const override { return type == GOLD ? vipGold : 0; }
    DateTime CharacterCreatedTime() const override { return created; }

    double vipGold = 0;
    DateTime created;
};

class BuffRulesTest : public PlayerTest {
protected:
    // Moves on from the current server time, so calls add up: 5 and then 20 minutes end 25 minutes
    // after the start.
    void PassMinutes(double minutes) {
        TimeManager::SetServerTickByDateTime(services.ServerTimeKstNow().AddMinutes(minutes));
    }

    BuffRules& buffs = state.Buffs();
    // Tests change the fake's fields through this reference after it has been installed.
    FakeAccount& account = services.Install<BuffServices, FakeAccount>();
};

TEST_F(BuffRulesTest, KindsAddUpWithTheVipLevelWhichASnapshotLacks) {
    for (const BuffEffectType type : EnumValues<BuffEffectType>()) {
        ExpectChangesMarked([&] { buffs.AddBuffEffect(type); });
    }
    buffs.AddBuffEffect(BuffEffectType{77});
    account.vipGold = 0.25;
    // The fake announces no change, so the new VIP value counts only after this call.
    buffs.UpdateVipBuffEffectValue();
    EXPECT_THAT(state.StatsOf(StatSource::BUFF_EFFECT).Entries(),
                ElementsAre(StatData{GOLD, 375}, StatData{StatType::MOD_EXP_UP, 350},
                            StatData{StatType::DROP_ITEM_CHANCE_UP, 50}));

    // By now the timed buffs have run out, so a VIP share in the snapshot would show up as a total
    // other than 0.
    PassMinutes(100 * MINUTES_PER_DAY);
    const auto snapshot = Snapshot();
    snapshot->Buffs().UpdateBuffEffectStatValue();
    EXPECT_EQ(snapshot->Buffs().GetBuffEffectStatValue(GOLD), 0);
}

TEST_F(BuffRulesTest, OnlyTheBuffsStillRunningCount) {
    buffs.AddBuffEffect(POTION_GOLD_AMOUNT_UP);
    buffs.AddBuffEffect(NEWBIE_GOLD_AMOUNT_UP);
    // One minute past the potion's time ends it while the newbie buff runs on, and that one's 100
    // is all that is left.
    PassMinutes(GameVariables::BuffEffectPotionTimeMin + 1);

    // Nothing sweeps a snapshot's buffs: what it counts must not outlast them.
    const auto snapshot = Snapshot();
    snapshot->Buffs().UpdateBuffEffectStatValue();
    EXPECT_FALSE(snapshot->Buffs().HasBuffEffect(POTION_GOLD_AMOUNT_UP));
    EXPECT_EQ(snapshot->Buffs().GetBuffEffectStatValue(GOLD), 100);
}

TEST_F(BuffRulesTest, ABuffRestartsInsteadOfStackingAndIsSweptOutOnce) {
    buffs.AddBuffEffect(AD_GOLD_AMOUNT_UP);
    PassMinutes(5);
    buffs.AddBuffEffect(AD_GOLD_AMOUNT_UP);
    // The restart at minute 5 gives a full 20 minutes again; stacking would have given 15 + 20 =
    // 35.
    EXPECT_EQ(buffs.GetBuffEffectRemainTime(AD_GOLD_AMOUNT_UP), TimeSpan::FromMinutes(20).Ticks());

    // Exactly the duration: a buff no longer runs at the very moment it ends.
    PassMinutes(20);
    EXPECT_FALSE(buffs.HasBuffEffect(AD_GOLD_AMOUNT_UP));
    // The stored total still holds the 50 of the ended buff until a sweep takes it out.
    EXPECT_EQ(buffs.GetBuffEffectStatValue(GOLD), 50);

    // Drops the events recorded so far, so that the single alarm below belongs to the two sweeps:
    // the first removes the buff, the second finds nothing.
    services.Forget();
    buffs.UpdateBuffEffectTime();
    buffs.UpdateBuffEffectTime();
    EXPECT_EQ(buffs.GetBuffEffectStatValue(GOLD), 0);
    EXPECT_THAT(services.events, ElementsAre(UIEventType::UPDATE_EVENT_ALARM));
}

TEST_F(BuffRulesTest, ASavedStartInTheFutureLastsNoLongerThanTheBuff) {
    const int64_t duration = TimeSpan::FromMinutes(GameVariables::BuffEffectAdTimeMin).Ticks();
    const int64_t now = services.ServerTimeTick();
    // Adding the duration to the largest start, or subtracting the smallest from now, would
    // overflow int64, so the remaining time has to be bounded without either sum.
    const std::pair<int64_t, int64_t> cases[] = {
        {now + duration * 1000, duration},
        {std::numeric_limits<int64_t>::max(), duration},
        {std::numeric_limits<int64_t>::min(), 0},
    };
    for (const auto& [start, remaining] : cases) {
        // Written straight into the save, since AddBuffEffect takes no start time.
        records.userSubDataInfo.BuffEffectTimeMap.Set(AD_EXP_UP, start);
        EXPECT_EQ(buffs.GetBuffEffectRemainTime(AD_EXP_UP), remaining) << start;
    }
}

TEST_F(BuffRulesTest, APotionIsUsedOnlyWhenAllowedHeldAndNeeded) {
    // Only gold potions are given, so once both options are on, the experience potion still fails
    // for want of an item.
    Give(GameVariables::GoldPotionIItemId, 2);
    ExpectNoChange([&] { buffs.AutoUseGoldPotionBuffEffect(); });

    services.options = {{OptionType::AUTO_USE_GOLD_POTION, 1}, {OptionType::AUTO_USE_EXP_POTION, 1}};
    ExpectNoChange([&] { buffs.AutoUseExpPotionBuffEffect(); });
    ExpectChangesMarked([&] { buffs.AutoUseGoldPotionBuffEffect(); });
    // The buff from the first potion is running, so the second is kept.
    ExpectNoChange([&] { buffs.AutoUseGoldPotionBuffEffect(); });

    EXPECT_TRUE(buffs.HasBuffEffect(POTION_GOLD_AMOUNT_UP));
    EXPECT_EQ(CountOf(GameVariables::GoldPotionIItemId), 1);
}

TEST_F(BuffRulesTest, EachRenewalByTheAdPassCountsAsAnAd) {
    ExpectNoChange([&] { buffs.UpdateAdBuffEffectByAdPass(); });

    records.userSubDataInfo.IsAdPassActivated = true;
    ExpectChangesMarked([&] { buffs.UpdateAdBuffEffectByAdPass(); });
    ExpectNoChange([&] { buffs.UpdateAdBuffEffectByAdPass(); });
    // The ad buff lasts 20 minutes, so it has just ended and is renewed. That makes two counted
    // ads, as the call in between changed nothing.
    PassMinutes(20);
    buffs.UpdateAdBuffEffectByAdPass();

    EXPECT_TRUE(buffs.HasBuffEffect(AD_GOLD_AMOUNT_UP));
    EXPECT_EQ(state.DayMissions().GetDayMissionValue(MissionType::WATCH_AD), 2);
}

TEST_F(BuffRulesTest, TheNewServersBuffsAreGrantedForTwoWeeks) {
    account.created = services.ServerTimeKstNow();
    buffs.AddNewServerBoostingBuff();
    // Day 6: the first grant still runs, so nothing is added.
    PassMinutes(6 * MINUTES_PER_DAY);
    ExpectNoChange([&] { buffs.AddNewServerBoostingBuff(); });

    // Day 8: the first grant is over and the two weeks are not, so a second one starts.
    PassMinutes(2 * MINUTES_PER_DAY);
    ExpectChangesMarked([&] { buffs.AddNewServerBoostingBuff(); });
    EXPECT_TRUE(buffs.HasBuffEffect(NEW_SERVER_GOLD_AMOUNT_UP));
    EXPECT_TRUE(buffs.HasBuffEffect(NEW_SERVER_EXP_AMOUNT_UP));

    // Day 16: the second grant has had 8 days, enough for the first to run out, so it is the
    // closed window that stops a third.
    PassMinutes(8 * MINUTES_PER_DAY);
    ExpectNoChange([&] { buffs.AddNewServerBoostingBuff(); });

    // The server's creation time can lie anywhere; its two weeks end with the calendar.
    account.created = DateTime::MaxValue().AddDays(-1);
    EXPECT_NO_THROW(buffs.AddNewServerBoostingBuff());
}

}  // namespace
}  // namespace ember
