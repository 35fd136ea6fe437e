#include "backend/routes/Festivals.h"

#include "engine/json/Json.h"
#include "tables/shared/EventRows.h"

// The festival itself runs on the device; the server only says when it is on.

namespace ember::backend::Festivals {
namespace {

constexpr const char* FESTIVAL_TABLE = "routineEventData";
constexpr const char* TIME_PATTERN = "yyyy-MM-ddTHH:mm:ss";
constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);
constexpr int SEASON_DAYS = 28;
constexpr int PLAY_DAYS = 21;

/// A Monday, from which the seasons are counted in Korean days.
DateTime FirstSeasonStart() {
    return DateTime(2024, 1, 1, 0, 0, 0);
}

DateTime SeasonStart(DateTime kstNow) {
    const int64_t seasonTicks = TimeSpan::FromDays(SEASON_DAYS).Ticks();
    const int64_t sinceFirst = (kstNow - FirstSeasonStart()).Ticks();
    // Rounded down, so that a clock before the first season still finds the season that it is in.
    const int64_t seasons = sinceFirst / seasonTicks - (sinceFirst % seasonTicks < 0 ? 1 : 0);
    return FirstSeasonStart() + TimeSpan(seasons * seasonTicks);
}

}  // namespace

vantel::ShippedSharedTables::JsonByKey InSeason(vantel::ShippedSharedTables::JsonByKey tables, DateTime now) {
    const auto shipped = tables.find(FESTIVAL_TABLE);
    if (shipped == tables.end()) {
        return tables;
    }
    auto festival = Json::Parse<vantel::RoutineEventData>(shipped->second);
    const DateTime start = SeasonStart(now + KST_OFFSET);
    festival.eventStartTime = start.ToString(TIME_PATTERN);
    festival.eventEndTime = start.AddDays(PLAY_DAYS).ToString(TIME_PATTERN);
    festival.eventShopEndTime = start.AddDays(SEASON_DAYS).ToString(TIME_PATTERN);
    shipped->second = Json::Write(festival);
    return tables;
}

}  // namespace ember::backend::Festivals
