#include "player/rules/rankings/OfflineTimeRules.h"

#include "player/records/PlayerRecords.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr double LEAST_COUNTED_MINUTES = 2;

}  // namespace

void OfflineTimeRules::RefreshLastConnectedGameTime() {
    UserSubInfo& info = records.userSubDataInfo;
    const int64_t now = services.ServerTimeTick();
    if (now == 0) {
        return;
    }

    const double awayMinutes = TimeSpan(now - info.LastConnectedGameTime).TotalMinutes();
    if (info.LastConnectedGameTime > 0 && awayMinutes > LEAST_COUNTED_MINUTES) {
        AddTotalOfflineTimeMin(static_cast<int>(awayMinutes));
    }
    info.LastConnectedGameTime = now;
    services.Save(LocalSaveDataType::SUB_DATA);
}

void OfflineTimeRules::AddTotalOfflineTimeMin(int minutes) {
    int& total = records.userSubDataInfo.TotalOfflineTimeMin;
    total = std::min(total + minutes, GameVariables::MaxOfflineRewardTimeMin);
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
