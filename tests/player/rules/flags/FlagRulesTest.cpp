/*
 * Checks small saved flags and offer marks: what has been shown, which red dots are lit, when a
 * question may return and when an offer runs. Many of the tests pair a first call that must mark a
 * change with a repeated one that must not, since a needless mark would cause a needless save.
 * Some getters write as they read, so the order and number of calls matter. Time-based marks are
 * tested by moving the wall clock, and stored forms are read straight from `records`.
 */
#include <limits>

#include "engine/base/Clock.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/flags/OfferRules.h"
#include "sdk/auth/AuthRecords.h"
#include "tables/shared/DungeonRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

class FlagRulesTest : public PlayerTest {
protected:
    FlagRules& flags = state.Flags();
    OfferRules& offers = state.Offers();
};

TEST_F(FlagRulesTest, LinkedProvidersAddUp) {
    using enum vantel::LoginProviderKey;
    state.Account().SetLinkedProviderKey(Guest);
    state.Account().SetLinkedProviderKey(Google);

    // Keys combine as bits. 3 is 1 + 2, both linked; 6 is 2 + 4, and sharing the 2 is not enough
    // when the 4 is missing.
    EXPECT_TRUE(state.Account().HasLinkedProviderKey(vantel::LoginProviderKey{3}));
    EXPECT_FALSE(state.Account().HasLinkedProviderKey(vantel::LoginProviderKey{6}));
}

TEST_F(FlagRulesTest, WhatIsShownIsNotedOnce) {
    ExpectChangesMarked([&] { flags.AddShowContents(ContentsOpenType::GUILD); });
    ExpectNoChange([&] { flags.AddShowContents(ContentsOpenType::GUILD); });

    EXPECT_TRUE(flags.GetShowContents(ContentsOpenType::GUILD));
    // Showing a content and having shown its opening popup are separate marks; the first doesn't
    // set the second.
    EXPECT_FALSE(flags.GetIsShowContentsOpenPopup(ContentsOpenType::GUILD));
}

TEST_F(FlagRulesTest, AContentOpeningDotIsSavedOnlyWhenItChanges) {
    ExpectChangesMarked([&] { flags.SetContentsOpenRedDotState(ContentsOpenType::FINAL_TOWER, true); });
    ExpectNoChange([&] { flags.SetContentsOpenRedDotState(ContentsOpenType::FINAL_TOWER, true); });
    EXPECT_TRUE(flags.GetContentsOpenRedDotState(ContentsOpenType::FINAL_TOWER));

    ExpectChangesMarked([&] { flags.SetContentsOpenRedDotState(ContentsOpenType::FINAL_TOWER, false); });
    ExpectNoChange([&] { flags.SetContentsOpenRedDotState(ContentsOpenType::FINAL_TOWER, false); });
    EXPECT_FALSE(flags.GetContentsOpenRedDotState(ContentsOpenType::FINAL_TOWER));
}

TEST_F(FlagRulesTest, TheDonationQuestionStaysAwayUntilItsTime) {
    flags.SaveNeedGuildDonationConfirmPopUpTime(101, services.ServerTimeKstNow().AddDays(7).Ticks());
    EXPECT_FALSE(flags.GetNeedGuildDonationConfirmPopUp(101));
    // 102 has no saved time, so its question is asked; the delay belongs to 101 alone.
    EXPECT_TRUE(flags.GetNeedGuildDonationConfirmPopUp(102));

    // A little over the seven days, so the check doesn't hang on the exact moment of expiry.
    WallClock().Advance(TimeSpan::FromDays(7.1));
    EXPECT_TRUE(flags.GetNeedGuildDonationConfirmPopUp(101));
}

TEST_F(FlagRulesTest, ANewRaidRowIsCheckedAndUploadedOnce) {
    // The getter creates the missing rows up to index 2 as checked and asks for an upload. Index 1
    // then exists already, so the second read uploads nothing more.
    EXPECT_TRUE(flags.GetBossRaidAutoClearAllCheck(2));
    EXPECT_TRUE(flags.GetBossRaidAutoClearAllCheck(1));
    EXPECT_THAT(services.uploadChances, ElementsAre(100));

    flags.SetBossRaidAutoClearAllCheck(4, false);
    // Setting index 4 also fills the gap at index 3 with true, the default of a new row.
    EXPECT_THAT(records.userSubDataInfo.BossRaidAutoClearAllCheckList,
                ElementsAre(true, true, true, true, false));
}

TEST_F(FlagRulesTest, TheLuckyPigIsAnnouncedOnceAMonth) {
    // The first call of a month answers false and notes the month in the same step, so asking
    // twice gives two different answers.
    ExpectChangesMarked([&] { EXPECT_FALSE(offers.GetIsShowLuckyPigEventOpenPopup()); });
    EXPECT_TRUE(offers.GetIsShowLuckyPigEventOpenPopup());

    // No month is longer than 31 days, so this lands in another month from any starting date.
    WallClock().Advance(TimeSpan::FromDays(31));
    EXPECT_FALSE(offers.GetIsShowLuckyPigEventOpenPopup());
}

TEST_F(FlagRulesTest, MarksKeepTheirStoredForm) {
    offers.SetADbirdReward(5, 1);
    offers.SetFishingEventVisitRedDot(3, 2);
    state.Account().SetZovuri(7, "B");

    // Saves already hold these exact strings; a changed format would no longer match the marks
    // stored earlier.
    EXPECT_THAT(records.userEtcInfo.ADbirdRewardSet, ElementsAre(R"({"rewardDay":5,"rewardIdx":1})"));
    EXPECT_THAT(records.userEtcInfo.FishingEventReddotSet, ElementsAre("3_2"));
    EXPECT_THAT(records.userEtcInfo.ZovuriDataSet, ElementsAre("7_B"));
}

TEST_F(FlagRulesTest, AStarterPackageThatWasNeverOfferedIsOverBeforeItStarts) {
    const DateTime date(2030, 5, 6, 7, 8, 9);
    ExpectChangesMarked([&] {
        offers.SetStarterPackageStartTime(2, date);
        offers.SetStarterPackageEndTime(2, date);
    });

    const auto reloaded = Reloaded();
    EXPECT_EQ(reloaded->Offers().GetStarterPackageStartTime(2), date);
    // Storing id 2 leaves 0 as a gap below it, while 3 lies past the end and -1 is no index. Each
    // reads as starting at the latest time and ending at the earliest, so no moment falls inside
    // the offer.
    for (const int packageId : {-1, 0, 3}) {
        EXPECT_EQ(reloaded->Offers().GetStarterPackageStartTime(packageId), DateTime::MaxValue());
        EXPECT_EQ(reloaded->Offers().GetStarterPackageEndTime(packageId), DateTime::MinValue());
    }
}

TEST_F(FlagRulesTest, AStarterPackageIdPastTheBoundStoresNoTime) {
    const DateTime date(2030, 5, 6, 7, 8, 9);
    // A large id must be refused before the list grows to reach it, or one bad number would fill
    // the save with empty times.
    for (const int packageId : {-1, 1'000'000, std::numeric_limits<int>::max()}) {
        ExpectNoChange([&] {
            offers.SetStarterPackageStartTime(packageId, date);
            offers.SetStarterPackageEndTime(packageId, date);
        });
        EXPECT_EQ(offers.GetStarterPackageStartTime(packageId), DateTime::MaxValue());
        EXPECT_EQ(offers.GetStarterPackageEndTime(packageId), DateTime::MinValue());
    }
    EXPECT_TRUE(records.userEtcInfo.StarterPackageStartTimes.empty());
    EXPECT_TRUE(records.userEtcInfo.StarterPackageEndTimes.empty());
}

TEST_F(FlagRulesTest, OnlyTodaysTowerAdsCount) {
    Edit(shared.finalTowerConstData, [](auto& tower) { tower.adTryCount = 3; });
    // An entry that can't be read as a time is skipped instead of using up one of today's ads.
    records.userEtcInfo.FinalTowerAdRewardReceivedTimeList = {"no time"};
    offers.UseFinalTowerAdDailyReward();
    offers.UseFinalTowerAdDailyReward();
    // The count is what remains: 3 tries less 2 used is 1. A day later the earlier two no longer
    // count, so 3 less 1 is 2.
    EXPECT_EQ(offers.GetFinalTowerAdDailyRewardCount(), 1);

    WallClock().Advance(TimeSpan::FromDays(1));
    offers.UseFinalTowerAdDailyReward();
    EXPECT_EQ(offers.GetFinalTowerAdDailyRewardCount(), 2);
}

}  // namespace
}  // namespace ember
