/*
 * Remembers small choices and marks of the player: switches, last pages, popups already shown, red
 * dots and visit times. The values live in records.userSubDataInfo, apart from the world arena
 * visit time, which is in userEtcInfo and is saved under ETC. A setter changes the record first
 * and then either marks the section through services.Save or sends it to the server through
 * Upload. The section named in the save has to match the record that was changed.
 */
#include "player/rules/flags/FlagRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/records/StoredTime.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

// A linear search, as these lists are plain vectors; MarkShown relies on it to keep an item from
// being entered twice.
template <class Item>
bool Holds(const std::vector<Item>& list, Item item) {
    return std::ranges::find(list, item) != list.end();
}

template <class Item>
void MarkShown(PlayerServices& services, std::vector<Item>& shown, Item item) {
    // An item that is already listed causes neither a second entry nor a save, so callers can mark
    // the same thing again at no cost.
    if (!Holds(shown, item)) {
        shown.push_back(item);
        services.Save(SUB_DATA);
    }
}

/// A row that is new to the list is checked. True when the list grew.
bool ExtendToRow(std::vector<bool>& checks, int index) {
    // The index must not be negative: it would pass as present here, and the callers' `at` would
    // then throw.
    const bool isMissing = index >= std::ssize(checks);
    if (isMissing) {
        // Rows skipped on the way are checked too. A list of 2 rows asked for index 4 grows to 5,
        // with rows 2, 3 and 4 set to true; rows it already had keep their values.
        checks.resize(index + 1, true);
    }
    return isMissing;
}

}  // namespace

FlagRules& PlayerState::Flags() {
    return Rule<FlagRules>();
}

bool FlagRules::IsAutoUseSkillMode() const {
    return records.userSubDataInfo.IsAutoUseSkillMode;
}

void FlagRules::SetAutoUseSkillMode(bool autoUse) {
    records.userSubDataInfo.IsAutoUseSkillMode = autoUse;
    services.Save(SUB_DATA);
}

int64_t FlagRules::GetLastTraitID() const {
    return records.userSubDataInfo.lastTraitID;
}

void FlagRules::SetLastTraitID(int64_t id) {
    records.userSubDataInfo.lastTraitID = id;
    services.Save(SUB_DATA);
}

int FlagRules::GetHiddenTemplePage() const {
    return records.userSubDataInfo.HiddenTemplePage;
}

void FlagRules::SetHiddenTemplePage(int page) {
    records.userSubDataInfo.HiddenTemplePage = page;
    services.Save(SUB_DATA);
}

int FlagRules::GetMystericPowerePage() const {
    return records.userSubDataInfo.MystericPowerPage;
}

void FlagRules::SetMystericPowerPage(int page) {
    records.userSubDataInfo.MystericPowerPage = page;
    services.Save(SUB_DATA);
}

bool FlagRules::GetChallengeAutoBattleState() const {
    return records.userSubDataInfo.ChallengeAutoBattleState;
}

void FlagRules::SetChallengeAutoBattleState(bool isOn) {
    records.userSubDataInfo.ChallengeAutoBattleState = isOn;
    services.Save(SUB_DATA);
}

bool FlagRules::GetNeedGuildDonationConfirmPopUp(int64_t itemId) const {
    // The stored value is the tick up to which the popup stays away. The comparison is strict, so
    // with 1000 stored the popup is not needed at tick 1000 and is needed again at 1001.
    return records.userSubDataInfo.NeedGuildDonationConfirmPopUpTimes.ValueOr(itemId) <
           services.ServerTimeTick();
}

void FlagRules::SaveNeedGuildDonationConfirmPopUpTime(int64_t itemId, int64_t time) {
    // `time` is the end of the quiet period in server ticks, not its length, since the getter
    // compares it with ServerTimeTick directly. Each item has its own time, and a new one replaces
    // the old.
    records.userSubDataInfo.NeedGuildDonationConfirmPopUpTimes.Set(itemId, time);
    services.Save(SUB_DATA);
}

bool FlagRules::IsGuildDonationBluegemBatch() const {
    return records.userSubDataInfo.IsGuildDonationBluegemBatch;
}

void FlagRules::SetIsGuildDonationBluegemBatch(bool isOn) {
    // The batch switches and the gate battle switch below go out through Upload, unlike the plain
    // settings above, which are just saved.
    records.userSubDataInfo.IsGuildDonationBluegemBatch = isOn;
    Upload();
}

bool FlagRules::IsGuildDonationRedgemBatch() const {
    return records.userSubDataInfo.IsGuildDonationRedgemBatch;
}

void FlagRules::SetIsGuildDonationRedgemBatch(bool isOn) {
    records.userSubDataInfo.IsGuildDonationRedgemBatch = isOn;
    Upload();
}

bool FlagRules::IsSoulTowerFreeBatch() const {
    return records.userSubDataInfo.IsSoulTowerFreeBatch;
}

void FlagRules::SetIsSoulTowerFreeBatch(bool isOn) {
    records.userSubDataInfo.IsSoulTowerFreeBatch = isOn;
    Upload();
}

bool FlagRules::IsSoulTowerAdBatch() const {
    return records.userSubDataInfo.IsSoulTowerAdBatch;
}

void FlagRules::SetIsSoulTowerAdBatch(bool isOn) {
    records.userSubDataInfo.IsSoulTowerAdBatch = isOn;
    Upload();
}

bool FlagRules::IsGateBattleUseItem() const {
    return records.userSubDataInfo.IsGateBattleUseItem;
}

void FlagRules::SetIsGateBattleUseItem(bool isOn) {
    records.userSubDataInfo.IsGateBattleUseItem = isOn;
    Upload();
}

// Reading can change the record, which is why this getter is not const: a row asked for the first
// time is added as checked, so the answer for it is true.
bool FlagRules::GetBossRaidAutoClearAllCheck(int index) {
    std::vector<bool>& checks = records.userSubDataInfo.BossRaidAutoClearAllCheckList;
    // Uploads just when the list grew, so that repeated reads of a known row send nothing.
    if (ExtendToRow(checks, index)) {
        Upload();
    }
    return checks.at(index);
}

void FlagRules::SetBossRaidAutoClearAllCheck(int index, bool check) {
    std::vector<bool>& checks = records.userSubDataInfo.BossRaidAutoClearAllCheckList;
    // The row must exist before it is assigned, as `at` throws past the end. Whether the list grew
    // does not matter here, because the upload follows in either case.
    ExtendToRow(checks, index);
    checks.at(index) = check;
    Upload();
}

void FlagRules::SetIsDailyBattleFieldReddot(bool isVisited) {
    records.userSubDataInfo.IsDailyBattleFieldReddot = isVisited;
    services.Save(SUB_DATA);
}

void FlagRules::ResetRedDot() {
    // Goes through the setter so that the cleared mark is saved as well.
    SetIsDailyBattleFieldReddot(false);
}

bool FlagRules::GetCheckVisitDemonPass() const {
    return records.userSubDataInfo.checkVisitDemonPass;
}

void FlagRules::SetCheckVisitDemonPass(bool check) {
    records.userSubDataInfo.checkVisitDemonPass = check;
    services.Save(SUB_DATA);
}

bool FlagRules::GetCheckVisitSpecialMission() const {
    return records.userSubDataInfo.checkVisitSpecialMission;
}

void FlagRules::SetCheckVisitSpecialMission(bool check) {
    records.userSubDataInfo.checkVisitSpecialMission = check;
    services.Save(SUB_DATA);
}

bool FlagRules::GetCheckSpecialMissionDefeatEvent() const {
    return records.userSubDataInfo.checkSpecialMissionDefeatEvent;
}

void FlagRules::SetCheckSpecialMissionDefeatEvent(bool check) {
    records.userSubDataInfo.checkSpecialMissionDefeatEvent = check;
    services.Save(SUB_DATA);
}

bool FlagRules::GetCheckSpecialMissionStart() const {
    return records.userSubDataInfo.checkSpecialMissionStart;
}

void FlagRules::SetCheckSpecialMissionStart(bool check) {
    records.userSubDataInfo.checkSpecialMissionStart = check;
    services.Save(SUB_DATA);
}

DateTime FlagRules::GetWorldArenaVisitTime() const {
    return ParseStoredTime(records.userEtcInfo.WorldArenaLastVisitTime);
}

void FlagRules::SetWorldArenaVisitTime(DateTime date) {
    // Kept as text, which GetWorldArenaVisitTime parses back. The text has to stay in a form that
    // ParseStoredTime can read, so the two must change together.
    records.userEtcInfo.WorldArenaLastVisitTime = date.ToString();
    services.Save(ETC);
}

bool FlagRules::GetContentsOpenRedDotState(ContentsOpenType type) const {
    // Being in the set means that the dot is on; there is no separate stored value for off.
    return records.userSubDataInfo.ContentsOpenRedDotSet.Contains(type);
}

void FlagRules::SetContentsOpenRedDotState(ContentsOpenType type, bool isOn) {
    OrderedSet<ContentsOpenType>& dots = records.userSubDataInfo.ContentsOpenRedDotSet;
    // Add and Remove tell whether the set really changed, so setting a dot to the state it already
    // has does not save.
    const bool isChanged = isOn ? dots.Add(type) : dots.Remove(type);
    // A dot that the player cleared stays cleared once the game starts again.
    if (isChanged) {
        services.Save(SUB_DATA);
    }
}

bool FlagRules::GetShowContents(ContentsOpenType type) const {
    // This list and the popup list below are separate, though both are keyed by ContentsOpenType:
    // marking a content as shown does not mark its popup as shown.
    return Holds(records.userSubDataInfo.IsShowContentsList, type);
}

void FlagRules::AddShowContents(ContentsOpenType type) {
    MarkShown(services, records.userSubDataInfo.IsShowContentsList, type);
}

bool FlagRules::GetIsShowContentsOpenPopup(ContentsOpenType type) const {
    return Holds(records.userSubDataInfo.IsShowContentsOpenPopupList, type);
}

void FlagRules::AddIsShowContentsOpenPopup(ContentsOpenType type) {
    MarkShown(services, records.userSubDataInfo.IsShowContentsOpenPopupList, type);
}

bool FlagRules::GetIsShowSummonEventOpenPopupList(int id) const {
    // Summon and ranking events keep their ids in two lists, so an id of 7 in one says nothing
    // about event 7 in the other.
    return Holds(records.userSubDataInfo.IsShowSummonEventContentsOpenPopupList, id);
}

void FlagRules::AddIsShowSummonEventOpenPopupList(int id) {
    MarkShown(services, records.userSubDataInfo.IsShowSummonEventContentsOpenPopupList, id);
}

bool FlagRules::GetIsShowRankingEventOpenPopupList(int id) const {
    return Holds(records.userSubDataInfo.IsShowRankingEventContentsOpenPopupList, id);
}

void FlagRules::AddIsShowRankingEventOpenPopupList(int id) {
    MarkShown(services, records.userSubDataInfo.IsShowRankingEventContentsOpenPopupList, id);
}

bool FlagRules::GetMystericPowerOpenReward() const {
    return records.userSubDataInfo.MystericPowerOpenReward;
}

void FlagRules::SetMystericPowerOpenReward(bool isGiven) {
    // Just records the mark; granting the reward itself is not done here.
    records.userSubDataInfo.MystericPowerOpenReward = isGiven;
    services.Save(SUB_DATA);
}

DateTime FlagRules::GetLastShowTimeSpiritBlessing() const {
    // Hands the current Korean time to ParseStoredTime along with the stored text, which the world
    // arena visit time does not do.
    return ParseStoredTime(records.userSubDataInfo.LastShowSpiritBlessingTime, services.ServerTimeKstNow());
}

void FlagRules::SetLastShowTimeSpiritBlessing(DateTime date) {
    records.userSubDataInfo.LastShowSpiritBlessingTime = date.ToString();
    services.Save(SUB_DATA);
}

void FlagRules::Upload() {
    // Names SUB_DATA alone, so a setter that writes to userEtcInfo cannot use it as it stands.
    services.SaveChangedDataToServer(PlayerServices::CERTAIN_UPLOAD, {SUB_DATA});
}

}  // namespace ember
