/*
 * Checks the arena's season arithmetic and the shop's step series on models filled by hand, with
 * no network call. Times are built around one reading of the server's Korean time, turned into
 * server text and handed to the status cache or to Arena::InitDailyTime, which read them back. The
 * expectations probe the edges of each period, so they hold only while the model's clock still
 * stands at that reading. The shop test feeds product lists to Shop::UpdateShopData one after
 * another, and a later list builds on what the earlier ones left.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "player/models/arena/Arena.h"
#include "player/models/shop/Shop.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServerTimes.h"

namespace ember::Player {
namespace {

using vantel::ArenaSeasonStatusDto;
using vantel::ResponseGetArenaStatus;

class ArenaModelTest : public EngineTest {
protected:
    DateTime now = TimeManager::ServerTimeKstNow();

    // The season takes up the seven days before its end, so moving the end moves the start along
    // with it. A tier of -1 makes it a season that is still matching its players.
    Arena::StatusCache CacheWith(DateTime end, DateTime nextStart, int tier = 2) {
        Arena::StatusCache cache;
        cache.UpdateStatus(ResponseGetArenaStatus{
            .seasonInfo = ArenaSeasonStatusDto{.startTime = ServerText(end - TimeSpan::FromDays(7)),
                                               .endTime = ServerText(end),
                                               .nextSeasonStartTime = ServerText(nextStart)},
            .myInfo = vantel::ArenaStatusDto{.tier = tier, .point = 1020, .leftFreeTryCount = 3}});
        return cache;
    }

    // The times go through the server's text form, so their parsing is tested along with the
    // choice of the day.
    static vantel::ServerArenaDailySeason Day(int id, DateTime start, DateTime end) {
        return {.dailySeasonId = id, .startTime = ServerText(start), .endTime = ServerText(end)};
    }
};

TEST_F(ArenaModelTest, WithoutAStatusTheCacheAnswersAsForAPlayerWhoHasNone) {
    const Arena::StatusCache empty;
    EXPECT_FALSE(empty.CanOpenUi());
    // A missing group reads as -1, while a missing tier reads as 0.
    EXPECT_EQ(empty.GroupId(), -1);
    EXPECT_EQ(empty.Tier(), 0);
    EXPECT_FALSE(empty.IsSeasonMatching());

    // The tier of -1 marks the matching, yet Tier() hands out 0, so the marker does not reach the
    // caller. The free tries are still read as sent.
    const Arena::StatusCache matching = CacheWith(now, now, -1);
    EXPECT_TRUE(matching.CanOpenUi());
    EXPECT_TRUE(matching.IsSeasonMatching());
    EXPECT_EQ(matching.Tier(), 0);
    EXPECT_EQ(matching.LeftFreeTryCount(), 3);
    EXPECT_FALSE(matching.CanReceiveReward()) << "a status says when a reward waits";
}

TEST_F(ArenaModelTest, TheSettlementRunsFromJustAfterTheEndToTheNextStartIncluded) {
    const TimeSpan second = TimeSpan::FromSeconds(1);
    // The settlement holds while end < now <= next start. With the end equal to now the season
    // still has this moment, so the two states do not overlap.
    EXPECT_FALSE(CacheWith(now, now + second).IsCalculate());
    EXPECT_TRUE(CacheWith(now, now + second).IsSeason());
    EXPECT_TRUE(CacheWith(now - second, now).IsCalculate());
    // A next start one second ago has closed the settlement again, although no newer season has
    // been read.
    EXPECT_FALSE(CacheWith(now - second, now - second).IsCalculate());
    // The wait is the end minus now, here one second; the next start, which is now, does not enter
    // into it.
    EXPECT_EQ(CacheWith(now + second, now).LeftTimeUntilCalculate(), second);
}

TEST_F(ArenaModelTest, TheSeasonHoldsFromItsStartToItsEndBothIncluded) {
    const TimeSpan second = TimeSpan::FromSeconds(1);
    const TimeSpan day = TimeSpan::FromDays(1);
    // Offsets from now, with start <= now <= end counting as in season. The first two rows put one
    // bound exactly on now, the last two miss it by a second.
    const struct {
        TimeSpan start;
        TimeSpan end;
        bool isSeason;
    } cases[] = {
        {TimeSpan(), day, true}, {-day, TimeSpan(), true}, {second, day, false}, {-day, -second, false}};

    for (const auto& c : cases) {
        Arena::StatusCache cache;
        cache.UpdateStatus(ResponseGetArenaStatus{
            .seasonInfo = ArenaSeasonStatusDto{.startTime = ServerText(now + c.start),
                                               .endTime = ServerText(now + c.end),
                                               .nextSeasonStartTime = ServerText(now + day)}});
        EXPECT_EQ(cache.IsSeason(), c.isSeason) << c.start.TotalSeconds() << " " << c.end.TotalSeconds();
    }
}

TEST_F(ArenaModelTest, TheFirstDailySeasonThatHoldsNowWinsAndAnEmptyOneNeverDoes) {
    vantel::ServerArenaSeasonStatusDto season{.startTime = ServerText(now - TimeSpan::FromDays(1))};
    // Day 0 contains now but has no length and is skipped. Days 1 and 2 touch at now and both hold
    // it; the first in the list wins, so the daily start is twelve hours ago and not now.
    season.dailySeasons = {Day(0, now, now), Day(1, now - TimeSpan::FromHours(12), now),
                           Day(2, now, now + TimeSpan::FromHours(12))};
    Arena::InitDailyTime(season);
    EXPECT_EQ(Arena::DailyStartTime(), now - TimeSpan::FromHours(12));
    EXPECT_EQ(Arena::SeasonStartTime(), now - TimeSpan::FromDays(1));
    // The season gives no next start, and a missing one reads as the last date, that is, as still
    // to come.
    EXPECT_EQ(Arena::NextSeasonStartTime(), DateTime::MaxValue());

    season.dailySeasons = {Day(0, now + TimeSpan::FromHours(1), now + TimeSpan::FromHours(2))};
    Arena::InitDailyTime(season);
    // The single day starts in an hour, so none is current. A start at the maximum and an end at
    // the minimum form an inverted range that no time falls into, and show that the first call's
    // values do not linger.
    EXPECT_EQ(Arena::DailyStartTime(), DateTime::MaxValue());
    EXPECT_EQ(Arena::DailyEndTime(), DateTime::MinValue());
}

TEST_F(ArenaModelTest, ATimeThatCannotBeReadCountsAsAnEmptyOne) {
    vantel::ServerArenaSeasonStatusDto season{.startTime = "soon", .endTime = ServerText(now)};
    vantel::ServerArenaDailySeason unreadable = Day(0, now - TimeSpan::FromHours(1), now);
    // The unreadable start rules out the first day, which would otherwise hold now, and the choice
    // moves on to the second.
    unreadable.startTime = "soon";
    season.dailySeasons = {unreadable, Day(1, now - TimeSpan::FromHours(2), now)};
    Arena::InitDailyTime(season);
    EXPECT_EQ(Arena::DailyStartTime(), now - TimeSpan::FromHours(2));
    // An unreadable season start falls back to the last date, so the season counts as not yet
    // begun.
    EXPECT_EQ(Arena::SeasonStartTime(), DateTime::MaxValue());

    Arena::StatusCache cache = CacheWith(now, now);
    cache.UpdateStatus(ResponseGetArenaStatus{.seasonInfo = ArenaSeasonStatusDto{.endTime = "soon"}});
    // An unreadable end lies no later than now, so it cannot keep a season open.
    EXPECT_LE(cache.SeasonEndTime(), TimeManager::ServerTimeKstNow());
}

// A product of a step series that may be bought once, so bought = 1 sells it out. conditionId
// names the product that must be sold out first, and -1 marks a first step.
vantel::ContentShopProductDto ShopStep(int id, int conditionId, int bought, bool isLast = false) {
    return {.id = id,
            .purchaseResetType = 1,
            .maxPurchaseCount = 1,
            .shopType = 0,
            .currentPurChaseCount = bought,
            .shopProductType = 1,
            .conditionId = conditionId,
            .isLastStepUp = isLast};
}

TEST_F(ArenaModelTest, AStepIsOfferedOnlyOnceTheStepBeforeIsSoldOutAndTheLastStaysListed) {
    // Steps 1 and 2 are sold out and give way to the next. Step 3 is sold out as well but is the
    // last, so it stays. Step 4 waits for product 5, of which 0 of 1 is bought.
    Shop::UpdateShopData(
        {.purchasableProducts = {ShopStep(1, -1, 1), ShopStep(2, 1, 1), ShopStep(3, 2, 1, true),
                                 ShopStep(4, 5, 0), ShopStep(5, -1, 0)}});
    EXPECT_FALSE(Shop::GetShopProductCacheById(1)->GetProductActive());
    EXPECT_FALSE(Shop::GetShopProductCacheById(2)->GetProductActive());
    EXPECT_TRUE(Shop::GetShopProductCacheById(3)->GetProductActive());
    EXPECT_FALSE(Shop::GetShopProductCacheById(4)->GetProductActive());

    // A product of no series is always listed; a first step without a limit never sells out.
    vantel::ContentShopProductDto normal = ShopStep(6, 1, 9);
    normal.shopProductType = 0;
    // Nine bought against a maximum of one would sell it out; the reset type of 0 switches the
    // limit off.
    vantel::ContentShopProductDto unlimited = ShopStep(7, -1, 9);
    unlimited.purchaseResetType = 0;
    // Type 2 is asked through GetProductViewActive, and here its condition decides: product 5 is
    // unsold and hides this one, product 1 is sold out and shows the next.
    vantel::ContentShopProductDto shownLocked = ShopStep(8, 5, 0);
    shownLocked.shopProductType = 2;
    vantel::ContentShopProductDto shownOpen = ShopStep(9, 1, 0);
    shownOpen.shopProductType = 2;
    // The conditions of 6, 8 and 9 point to products 1 and 5. Product 3 is left out of this list
    // and is still found by its id below.
    Shop::UpdateShopData({.purchasableProducts = {ShopStep(1, -1, 1), ShopStep(5, -1, 0), normal, unlimited,
                                                  shownLocked, shownOpen}});
    EXPECT_TRUE(Shop::GetShopProductCacheById(6)->GetProductActive());
    EXPECT_TRUE(Shop::GetShopProductCacheById(7)->GetProductActive());
    EXPECT_FALSE(Shop::GetShopProductCacheById(8)->GetProductViewActive());
    EXPECT_TRUE(Shop::GetShopProductCacheById(9)->GetProductViewActive());
    EXPECT_TRUE(Shop::GetShopProductCacheById(3)->GetProductViewActive());

    // A fetch of another shop drops this one's list, and keeps its products by id.
    Shop::UpdateShopData({.purchasableProducts = {{.id = 9, .shopType = 2}}});
    EXPECT_TRUE(Shop::GetShopCaches(vantel::ShopType::Arena).empty());
    EXPECT_NE(Shop::GetShopProductCacheById(3), nullptr);
}

}  // namespace
}  // namespace ember::Player
