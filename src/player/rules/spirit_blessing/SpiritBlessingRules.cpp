#include "player/rules/spirit_blessing/SpiritBlessingRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr int NO_MISSION = -1;

int MissionNoOf(int64_t missionId) {
    const TrainingMissionInfoData* row = TableManager::TrainingMissionInfoTable().GetValue(missionId);
    return row ? row->MissionNo : NO_MISSION;
}

/// The last place of the mission in the tutorial's order, or -1.
std::ptrdiff_t LastPlaceOf(const std::vector<int>& order, int missionNo) {
    const auto found = std::ranges::find(order.rbegin(), order.rend(), missionNo);
    return found == order.rend() ? -1 : std::distance(found, order.rend()) - 1;
}

}  // namespace

SpiritBlessingRules& PlayerState::SpiritBlessing() {
    return Rule<SpiritBlessingRules>();
}

bool SpiritBlessingRules::GetAttVisit() const {
    return records.userSubDataInfo.IsAttVisit;
}

void SpiritBlessingRules::SetAttVisit(bool pState) {
    records.userSubDataInfo.IsAttVisit = pState;
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool SpiritBlessingRules::GetAttApply() const {
    return records.userSubDataInfo.IsAttApply;
}

bool SpiritBlessingRules::SpiritBlessingTutorialClearOpen() const {
    const int64_t runningId = records.curTrainingMission.MissionId;
    if (runningId == 0) {
        return false;
    }
    const std::vector<int>& order = SharedData().tutorialOrder->tutorialOrders;
    const std::ptrdiff_t clearPlace =
        LastPlaceOf(order, MissionNoOf(SharedData().spiritBlessingConstData->clearTutorialID));
    const std::ptrdiff_t runningPlace = LastPlaceOf(order, MissionNoOf(runningId));
    return clearPlace >= 0 && runningPlace >= 0 && clearPlace < runningPlace;
}

}  // namespace ember
