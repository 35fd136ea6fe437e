#include "player/rules/contents/ContentsPopupRules.h"

#include "player/records/PlayerRecords.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"

namespace ember {
namespace {

template <class Value>
bool Holds(const std::vector<Value>& list, Value value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

bool ContentsPopupRules::GetIsShowContentsOpenPopup(ContentsOpenType type) const {
    return Holds(records.userSubDataInfo.IsShowContentsOpenPopupList, type);
}

bool ContentsPopupRules::GetShowContents(ContentsOpenType type) const {
    return Holds(records.userSubDataInfo.IsShowContentsList, type);
}

bool ContentsPopupRules::GetIsShowWorldBattleFieldOpenPopupList(int groupId) const {
    return Holds(records.userSubDataInfo.IsShowWorldBattleFieldContentsOpenPopupList, groupId);
}

void ContentsPopupRules::AddIsShowWorldBattleFieldOpenPopupList(int groupId) {
    if (GetIsShowWorldBattleFieldOpenPopupList(groupId)) {
        return;
    }
    records.userSubDataInfo.IsShowWorldBattleFieldContentsOpenPopupList.push_back(groupId);
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool ContentsPopupRules::IsClearTutorial() const {
    const int64_t missionId = records.curTrainingMission.MissionId;
    const TrainingMissionInfoData* row = TableManager::TrainingMissionInfoTable().GetValue(missionId);
    return missionId != 0 && row && row->MissionType == TrainingMissionType::COMPLETE;
}

}  // namespace ember
