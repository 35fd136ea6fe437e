/*
 * Checks values that the player's records derive from the shared tables and from ISO time strings.
 * Most cases replace a table with a single row, build a record by hand and compare its result
 * around a boundary. Row 0 is the one that the records with ID 0 find.
 */
#include "core/time/KoreanTime.h"
#include "player/records/HottimeBuffServerData.h"
#include "tables/GameVariables.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/HotTimeRows.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/ShopRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using RecordsTest = PlayerTest;

constexpr char NOON[] = "2026-03-14T12:00:00.0000000";

TEST_F(RecordsTest, AGemSaleReplacesTheDiscountOfAMarketSlot) {
    const UserBlackMarketItemData slot{.Id = 1, .DiscountPercent = 50};
    // A rate below 1 gives 100 * (1 - rate) in place of the slot's own 50: 0.7 gives 30 and 0
    // gives 100. A float cannot hold 0.95 exactly, hence 5.000001.
    const std::pair<float, Decimal> cases[] = {
        {1, 50}, {1.5f, 50}, {0.7f, 30}, {0, 100}, {0.95f, 5.000001_m}};

    for (const auto& [rate, discount] : cases) {
        Edit(shared.gameVariableData,
             [&](auto& variables) { variables.blackMarketGedGemDiscountRate = rate; });
        EXPECT_EQ(slot.GetDiscountPercentIncludeRedGemDiscountEvent(GameVariables::GemItemId), discount);
        EXPECT_EQ(slot.GetDiscountPercentIncludeRedGemDiscountEvent(GameVariables::GoldItemId), 50);
    }
}

TEST_F(RecordsTest, AnOfferExpiresJustAfterItsEnd) {
    shared.instantPackageData.Replace({{.purchaseAbleSeconds = 3600}});
    const DateTime noon = GameExtensions::ToDateTime(NOON);
    UserInstantPackageData offer{.ID = 0, .CreateTimeIsoString = NOON};

    // The end itself still belongs to the offer: noon plus 3600 seconds is 13:00, and one tick
    // later it has expired.
    EXPECT_FALSE(offer.IsExpired(noon.AddHours(1)));
    EXPECT_TRUE(offer.IsExpired(noon.AddHours(1).AddTicks(1)));

    // The table holds no row for ID 1, so the offer falls back to lasting one day.
    offer.ID = 1;
    EXPECT_EQ(offer.GetEndTime(), noon.AddDays(1));
}

TEST_F(RecordsTest, ATimeAttackExpiresAtItsEnd) {
    shared.timeAttackMissionData.Replace({{.limitSeconds = 60}});
    const DateTime end = GameExtensions::ToDateTime(NOON).AddSeconds(60);
    const UserTimeAttackData mission{.StartIsoString = NOON, .RewardReceivedTimeIsoString = ""};

    EXPECT_TRUE(mission.HasStartBefore());
    EXPECT_FALSE(mission.HasReceivedReward());
    // Unlike an offer, a mission has already expired at the exact end tick.
    EXPECT_FALSE(mission.IsExpired(end.AddTicks(-1)));
    EXPECT_TRUE(mission.IsExpired(end));
}

TEST_F(RecordsTest, AnOfferOrMissionStartedNearTheCalendarsEndEndsAtItsLastMoment) {
    shared.instantPackageData.Replace({{.purchaseAbleSeconds = 7200}});
    shared.timeAttackMissionData.Replace({{.limitSeconds = 7200}});
    // 7200 seconds from 23:00 would run an hour past the last representable date, so the end is
    // capped instead of overflowing.
    constexpr char LAST_HOUR[] = "9999-12-31T23:00:00.0000000";
    UserInstantPackageData offer{.ID = 0, .CreateTimeIsoString = LAST_HOUR};
    const UserTimeAttackData mission{.StartIsoString = LAST_HOUR};

    EXPECT_EQ(offer.GetEndTime(), DateTime::MaxValue());
    EXPECT_FALSE(offer.IsExpired(DateTime::MaxValue()));
    offer.ID = 1;
    EXPECT_EQ(offer.GetEndTime(), DateTime::MaxValue()) << "a day past it, for an offer the tables lack";
    EXPECT_EQ(mission.GetEndTime(), DateTime::MaxValue());
    EXPECT_TRUE(mission.IsExpired(DateTime::MaxValue()));
}

TEST_F(RecordsTest, AHotTimeTakesItsWeekdaysFromMonday) {
    // Index 0 is Monday and index 6 is Sunday; days missing from a short list stay off.
    const HottimeBuffServerData sunday({.dayCheck = {false, false, false, false, false, false, true}});
    const HottimeBuffServerData cutShort({.dayCheck = {true}});

    EXPECT_TRUE(sunday.Sun && !sunday.Mon);
    EXPECT_TRUE(cutShort.Mon && !cutShort.Sun);
}

}  // namespace
}  // namespace ember
