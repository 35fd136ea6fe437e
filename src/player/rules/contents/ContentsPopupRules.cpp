/*
 * Decides when the popups that announce newly opened contents are due, and asks
 * ContentsPopupServices to show them. Most go through QueueWhenOpen, which needs the popup feature
 * and the content itself to be open. Some contents also wait for an earlier one, judged by two
 * lists in the player's saved sub data that this code only reads. The world battlefield keeps its
 * own saved list of groups, which is written here.
 */
#include "player/rules/contents/ContentsPopupRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupServices.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

template <class Value>
bool Holds(const std::vector<Value>& list, Value value) {
    return std::ranges::find(list, value) != list.end();
}

// Compared with a strict greater-than, so the labyrinth is first announced on day 21, with the
// creation day as day 0.
constexpr int LABYRINTH_SERVER_DAYS = 20;

std::vector<ContensOpenData> RequestOf(const std::vector<ContentsOpenType>& types) {
    std::vector<ContensOpenData> request;
    for (const ContentsOpenType type : types) {
        request.push_back({.ContentsOpenType = type});
    }
    return request;
}

}  // namespace

ContentsPopupRules& PlayerState::ContentsPopups() {
    return Rule<ContentsPopupRules>();
}

bool ContentsPopupRules::IsOpen(ContentsLockType lock) {
    // Asks silently: these checks run without the player having asked for the content, so no
    // notice may appear.
    return state.Contents().CheckContentsActivate(lock, false);
}

bool ContentsPopupRules::CanShowPopups() {
    return IsOpen(ContentsLockType::CONTENTS_OPENPOPUP);
}

bool ContentsPopupRules::IsAfter(ContentsOpenType earlier) const {
    // Both lists must hold the earlier content: its popup was shown, and the content is in the
    // shown list too. One alone does not release the next popup.
    return GetIsShowContentsOpenPopup(earlier) && GetShowContents(earlier);
}

// Does nothing, and leaves no trace, when either check fails, so a later call can still announce
// the content once it opens.
void ContentsPopupRules::QueueWhenOpen(ContentsLockType lock, ContentsOpenType type, bool isWindow) {
    if (CanShowPopups() && IsOpen(lock)) {
        services.Of<ContentsPopupServices>().ShowContentsPopupIfNotExist(RequestOf({type}), isWindow);
    }
}

void ContentsPopupRules::InitContentsPopup() {
    if (!CanShowPopups()) {
        return;
    }
    // Has to precede the requests below, which go to the same service.
    services.Of<ContentsPopupServices>().Init();
    ShowContentsOpenPopups();
}

void ContentsPopupRules::ShowContentsOpenPopups() {
    // Each of these checks its own conditions, so one that is not due does not hold back the rest.
    // Contents that wait for an earlier one depend on the saved lists: ALCHEMY waits for
    // HIDDENTEMPLE, which waits for CARRIAGE.
    ShowSummonEventContentsPopup();
    ShowRankingEventContentsPopup();
    ShowOrbContentsPopup();
    ShowBattleFieldContentsPopup();
    ShowShocktroopContentsPopup();
    ShowCommerceContentsPopup();
    ShowHiddentempleContentsPopup();
    ShowAlchemyContentsPopup();
    ShowDemonTownContentsPopup();
    ShowHotTimeContentsPopup();
    ShowWorldBattleFieldContentsPopup();
    ShowServerArenaContentsPopup();
}

void ContentsPopupRules::ShowSummonEventContentsPopup() {
    // The minimum level itself qualifies. Shared data is read before the popup feature is checked,
    // so it must be loaded by the time this runs.
    const bool isOldEnough = records.userStatInfo.Level >= SharedData().gameVariableData->summonEventMinLevel;
    // This switch is read straight from the shared row, as the summon event has no entry among the
    // flags that ContentRules keeps.
    if (CanShowPopups() && isOldEnough && !SharedData().contentsLock->summonEvent) {
        services.Of<ContentsPopupServices>().ShowSummonEventContentsPopup();
    }
}

void ContentsPopupRules::ShowRankingEventContentsPopup() {
    if (CanShowPopups() && IsClearTutorial()) {
        services.Of<ContentsPopupServices>().ShowRankingEventContentsPopup();
    }
}

void ContentsPopupRules::ShowOrbContentsPopup() {
    // ORB follows SOUL: even when it is open, its popup waits until SOUL has been dealt with.
    if (IsAfter(ContentsOpenType::SOUL)) {
        QueueWhenOpen(ContentsLockType::ORB, ContentsOpenType::ORB, false);
    }
}

void ContentsPopupRules::ShowBattleFieldContentsPopup() {
    if (IsAfter(ContentsOpenType::COVENANTO_OF_BLOOD)) {
        QueueWhenOpen(ContentsLockType::BATTLEFIELD, ContentsOpenType::BATTLEFIELD, false);
    }
}

void ContentsPopupRules::ShowShocktroopContentsPopup() {
    // SHOCKTROOP comes third in a chain: COVENANTO_OF_BLOOD releases BATTLEFIELD, and BATTLEFIELD
    // releases this.
    if (IsAfter(ContentsOpenType::BATTLEFIELD)) {
        QueueWhenOpen(ContentsLockType::SHOCKTROOP, ContentsOpenType::SHOCKTROOP, false);
    }
}

void ContentsPopupRules::ShowCommerceContentsPopup() {
    QueueWhenOpen(ContentsLockType::COMMERCE, ContentsOpenType::COMMERCE, false);
}

void ContentsPopupRules::ShowHiddentempleContentsPopup() {
    if (IsAfter(ContentsOpenType::CARRIAGE)) {
        QueueWhenOpen(ContentsLockType::HIDDENTEMPLE, ContentsOpenType::HIDDENTEMPLE, false);
    }
}

void ContentsPopupRules::ShowAlchemyContentsPopup() {
    if (IsAfter(ContentsOpenType::HIDDENTEMPLE)) {
        QueueWhenOpen(ContentsLockType::ALCHEMY, ContentsOpenType::ALCHEMY, false);
    }
}

void ContentsPopupRules::ShowDemonTownContentsPopup() {
    QueueWhenOpen(ContentsLockType::DEMONTOWN, ContentsOpenType::DEMONTOWN, false);
}

void ContentsPopupRules::ShowHotTimeContentsPopup() {
    // An open lock is not enough here; some hot time must also be left.
    if (services.Of<ContentsPopupServices>().HasHotTimeLeft()) {
        QueueWhenOpen(ContentsLockType::HOT_TIME, ContentsOpenType::HOT_TIME, false);
    }
}

void ContentsPopupRules::ShowWorldBattleFieldContentsPopup() {
    ContentsPopupServices& models = services.Of<ContentsPopupServices>();
    const std::optional<int> groupId = models.WorldBattleFieldGroupId();
    // The test for a missing group must stay ahead of the list lookup, which dereferences it.
    if (!CanShowPopups() || !IsOpen(ContentsLockType::WORLD_BATTLEFIELD) ||
        models.IsWorldBattleFieldCalculating() || !groupId ||
        GetIsShowWorldBattleFieldOpenPopupList(*groupId)) {
        return;
    }
    // The group is recorded and saved before the popup is requested, so later calls for the same
    // group stop at the check above. A new group ID is announced again.
    AddIsShowWorldBattleFieldOpenPopupList(*groupId);
    models.ShowWorldBattleFieldContentsPopup();
}

void ContentsPopupRules::ShowServerArenaContentsPopup() {
    QueueWhenOpen(ContentsLockType::SERVER_ARENA, ContentsOpenType::SERVER_ARENA, false);
}

void ContentsPopupRules::ShowAideSubMenuContentsOpenPopup() {
    // Needs only the AIDE popup to have been shown, which is less than IsAfter asks for. Both sub
    // menu entries then go out in one request.
    if (CanShowPopups() && IsOpen(ContentsLockType::AIDE_BTN) &&
        GetIsShowContentsOpenPopup(ContentsOpenType::AIDE)) {
        services.Of<ContentsPopupServices>().ShowContentsPopup(
            RequestOf({ContentsOpenType::AIDE_ARTIFACT, ContentsOpenType::AIDE_POTION}));
    }
}

void ContentsPopupRules::ShowDemonTownBuildingContentsPopup() {
    if (!CanShowPopups() || !IsOpen(ContentsLockType::DEMONTOWN) ||
        !GetShowContents(ContentsOpenType::DEMONTOWN)) {
        return;
    }

    using enum DemonTownBuildingType;
    const ContentsPopupServices& models = services.Of<ContentsPopupServices>();
    const DemonTownBuildingState lumberMill = models.DemonTownBuilding(LumberMill);
    const DemonTownBuildingState mine = models.DemonTownBuilding(Mine);
    const DemonTownBuildingState laboratory = models.DemonTownBuilding(Laboratory);
    const DemonTownBuildingState magicLaboratory = models.DemonTownBuilding(MagicLaboratory);
    const DemonTownBuildingState labyrinth = models.DemonTownBuilding(Labyrinth);

    std::vector<ContentsOpenType> buildings;
    // The lumber mill has no condition on its level, so it stays in the request even after it has
    // been built.
    if (lumberMill.isService) {
        buildings.push_back(ContentsOpenType::DEMONTOWN_LUMBERMILL);
    }
    // Each step needs the building before it and stops once its own is built. With the lumber mill
    // at level 1 and the mine at 0, the mine is due and the laboratory is not; when the mine
    // reaches level 1, the laboratory takes its place.
    if (mine.isService && lumberMill.level > 0 && mine.level == 0) {
        buildings.push_back(ContentsOpenType::DEMONTOWN_MINE);
    }
    if (laboratory.isService && mine.level > 0 && laboratory.level == 0) {
        buildings.push_back(ContentsOpenType::DEMONTOWN_LABORATORY);
    }
    // The magic laboratory does not follow that chain; it relies on its own requirements for the
    // first upgrade.
    if (magicLaboratory.isService && magicLaboratory.meetsFirstUpgrade && magicLaboratory.level == 0) {
        buildings.push_back(ContentsOpenType::DEMONTOWN_MAGICLABORATORY);
    }
    const bool isServerOldEnough = state.Contents().GetServerCreatedDay() > LABYRINTH_SERVER_DAYS;
    if (labyrinth.isService && labyrinth.level == 0 && isServerOldEnough && labyrinth.meetsFirstUpgrade) {
        buildings.push_back(ContentsOpenType::DEMONTOWN_LABYRINTH);
    }
    // The request goes out even when no building qualified, so the list may be empty.
    services.Of<ContentsPopupServices>().ShowContentsPopupIfNotExist(RequestOf(buildings), true);
}

void ContentsPopupRules::ShowSoulEgoContentsPopup() {
    // SOUL_EGO is announced under the lock of SOUL, not under one of its own.
    QueueWhenOpen(ContentsLockType::SOUL, ContentsOpenType::SOUL_EGO, true);
}

void ContentsPopupRules::ShowRaidContentsPopup() {
    QueueWhenOpen(ContentsLockType::RAID_BTN, ContentsOpenType::BOSS_RAID, true);
}

void ContentsPopupRules::ShowOrdealDungeonContentsPopup() {
    QueueWhenOpen(ContentsLockType::ORDEAL_DUNGEON_BTN, ContentsOpenType::ORDEAL_DUNGEON, true);
}

void ContentsPopupRules::ShowFinalTowerContentsPopup() {
    QueueWhenOpen(ContentsLockType::FINAL_TOWER, ContentsOpenType::FINAL_TOWER, true);
}

void ContentsPopupRules::ShowLuckyPigContentsPopup() {
    // The service's own active state decides here; the content's lock is not asked.
    if (CanShowPopups() && services.Of<ContentsPopupServices>().IsLuckyPigActive()) {
        services.Of<ContentsPopupServices>().ShowLuckyPigContentsPopup();
    }
}

void ContentsPopupRules::ShowFishingEventContentsPopup() {
    const std::optional<int> eventId = services.Of<ContentsPopupServices>().FishingEventId();
    // The event ID must be present, since it is passed on to the popup.
    if (CanShowPopups() && IsOpen(ContentsLockType::FISHING_EVENT) && eventId) {
        services.Of<ContentsPopupServices>().ShowFishingEventContentsPopup(*eventId);
    }
}

void ContentsPopupRules::ShowNewUserGuideEventContentsPopup() {
    QueueWhenOpen(ContentsLockType::NEW_USER_GUIDE_EVENT, ContentsOpenType::NEW_USER_GUIDE_EVENT, false);
}

void ContentsPopupRules::ShowWorldBattleFieldContentsPopupCheckOpenTime() {
    ContentsPopupServices& models = services.Of<ContentsPopupServices>();
    // Unlike ShowWorldBattleFieldContentsPopup, this does not look at the saved groups: within the
    // opening minute a group is announced even if it is already recorded.
    if (!CanShowPopups() || !IsOpen(ContentsLockType::WORLD_BATTLEFIELD) ||
        models.IsWorldBattleFieldCalculating()) {
        return;
    }
    const std::optional<DateTime> openTime = models.WorldBattleFieldOpenTime();
    const std::optional<int> groupId = models.WorldBattleFieldGroupId();
    const DateTime now = services.ServerTimeKstNow();
    // Drops the seconds but keeps the date, so 14:30:05 and 14:30:59 on one day match while
    // 14:31:00 does not. The caller therefore has to ask during the opening minute itself.
    const auto toTheMinute = [](DateTime time) {
        return time.Date() + TimeSpan::FromMinutes(time.Hour() * 60 + time.Minute());
    };
    if (!openTime || !groupId || toTheMinute(*openTime) != toTheMinute(now)) {
        return;
    }
    // Recording the group here keeps the other world battlefield check from announcing it once
    // more.
    AddIsShowWorldBattleFieldOpenPopupList(*groupId);
    models.ShowWorldBattleFieldContentsPopup();
}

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
    // Keeps each group in the list once and avoids a needless save when nothing changes.
    if (GetIsShowWorldBattleFieldOpenPopupList(groupId)) {
        return;
    }
    records.userSubDataInfo.IsShowWorldBattleFieldContentsOpenPopupList.push_back(groupId);
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool ContentsPopupRules::IsClearTutorial() const {
    const int64_t missionId = records.curTrainingMission.MissionId;
    const TrainingMissionInfoData* row = TableManager::TrainingMissionInfoTable().GetValue(missionId);
    // The tutorial counts as cleared when the current training mission is the row of type
    // COMPLETE. Mission ID 0 or an ID without a row counts as not cleared.
    return missionId != 0 && row && row->MissionType == TrainingMissionType::COMPLETE;
}

}  // namespace ember
