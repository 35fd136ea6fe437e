/*
 * Checks the season dates that Festivals::InSeason writes into the shipped routine event table,
 * and that it leaves all else as shipped. No clock is involved: each case hands over its own
 * moment, and PublishedAt parses the returned table for comparison.
 */
#include <gtest/gtest.h>

#include "backend/routes/Festivals.h"
#include "engine/json/Json.h"
#include "tables/shared/EventRows.h"

namespace ember::backend {
namespace {

constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);

struct SeasonCase {
    DateTime kstNow;
    const char* start;
    const char* end;
    const char* shopEnd;
};

// The cases are written in Korean time, but InSeason is handed UTC, so nine hours come off first:
// midnight of 1 January goes in as 15:00 on 31 December.
vantel::RoutineEventData PublishedAt(DateTime kstNow) {
    const vantel::ShippedSharedTables::JsonByKey shipped = {
        {"routineEventData", R"({"minLevel": 30, "drawEventCostValue": 10})"}};
    const auto tables = Festivals::InSeason(shipped, kstNow - KST_OFFSET);
    return Json::Parse<vantel::RoutineEventData>(tables.at("routineEventData"));
}

// Seasons of four weeks from a Monday, in Korean days: three weeks of festival, and the shop to the end.
TEST(FestivalsTest, TheFestivalIsDatedBySeasonsOfTheClock) {
    // In order: the first moment of a season, a day within the next, that season's last minute,
    // when only the shop is open, and a December date that falls in the season before the first
    // case's.
    const SeasonCase cases[] = {
        {DateTime(2024, 1, 1, 0, 0, 0), "2024-01-01T00:00:00", "2024-01-22T00:00:00", "2024-01-29T00:00:00"},
        {DateTime(2024, 2, 5, 12, 0, 0), "2024-01-29T00:00:00", "2024-02-19T00:00:00", "2024-02-26T00:00:00"},
        {DateTime(2024, 2, 25, 23, 59, 0), "2024-01-29T00:00:00", "2024-02-19T00:00:00",
         "2024-02-26T00:00:00"},
        {DateTime(2023, 12, 20, 8, 0, 0), "2023-12-04T00:00:00", "2023-12-25T00:00:00",
         "2024-01-01T00:00:00"},
    };
    for (const SeasonCase& season : cases) {
        const vantel::RoutineEventData festival = PublishedAt(season.kstNow);
        EXPECT_EQ(festival.eventStartTime, season.start) << season.kstNow.ToString();
        EXPECT_EQ(festival.eventEndTime, season.end) << season.kstNow.ToString();
        EXPECT_EQ(festival.eventShopEndTime, season.shopEnd) << season.kstNow.ToString();
    }
}

TEST(FestivalsTest, EveryOtherSettingIsTheShippedOne) {
    const vantel::RoutineEventData festival = PublishedAt(DateTime(2024, 3, 1, 0, 0, 0));
    EXPECT_EQ(festival.minLevel, 30);
    EXPECT_EQ(festival.drawEventCostValue, 10);

    // Without a routineEventData entry the tables come back equal, so none is added.
    const vantel::ShippedSharedTables::JsonByKey other = {{"hotTime", "[]"}};
    EXPECT_EQ(Festivals::InSeason(other, DateTime(2024, 3, 1, 0, 0, 0)), other);
}

}  // namespace
}  // namespace ember::backend
