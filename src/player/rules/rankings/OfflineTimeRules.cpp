/*
 * Measures how long the player was away between two connections and adds it to a capped total in
 * the player's records. RefreshLastConnectedGameTime compares server times and passes whole
 * minutes to AddTotalOfflineTimeMin, which raises the UI event.
 */
#include "player/rules/rankings/OfflineTimeRules.h"

#include <algorithm>

#include "player/records/PlayerRecords.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr double LEAST_COUNTED_MINUTES = 2;

}  // namespace

void OfflineTimeRules::RefreshLastConnectedGameTime() {
    UserSubInfo& info = records.userSubDataInfo;
    const int64_t now = services.ServerTimeTick();
    // A server time of 0 counts as unknown: noting it would lose the last connection.
    if (now == 0) {
        return;
    }

    const double awayMinutes = TimeSpan(now - info.LastConnectedGameTime).TotalMinutes();
    // A first connection has no earlier time to measure from. Fractions are cut, so 12.9 minutes
    // add 12.
    if (info.LastConnectedGameTime > 0 && awayMinutes > LEAST_COUNTED_MINUTES) {
        AddTotalOfflineTimeMin(static_cast<int>(awayMinutes));
    }
    // Noted even after a short gap, so gaps of two minutes or less are dropped, not summed.
    info.LastConnectedGameTime = now;
    services.Save(LocalSaveDataType::SUB_DATA);
}

void OfflineTimeRules::AddTotalOfflineTimeMin(int minutes) {
    int& total = records.userSubDataInfo.TotalOfflineTimeMin;
    // A saved time below none reads as none, and the sum is taken wide, as a saved time may stand at the top.
    const int64_t sum = int64_t{std::max(total, 0)} + minutes;
    total = static_cast<int>(std::clamp<int64_t>(sum, 0, GameVariables::MaxOfflineRewardTimeMin));
    services.Raise(UIEventType::UPDATE_OFFLINE_REWARD);
    services.Save(LocalSaveDataType::SUB_DATA);
}

void OfflineTimeRules::ClearTotalOfflineTimeMin() {
    records.userSubDataInfo.TotalOfflineTimeMin = 0;
    services.Raise(UIEventType::UPDATE_OFFLINE_REWARD);
}

int OfflineTimeRules::GetTotalOfflineTimeMin() const {
    return records.userSubDataInfo.TotalOfflineTimeMin;
}

}  // namespace ember
