/*
 * Raises a group's powers by weighted draws, prices the draws and the reset, and turns the held
 * levels into stats. AcquireMystericPower and ResetMystericPower change the group's record in
 * records.mystericPowerMap, then rebuild the stats and save; any new change to the levels needs
 * the same two calls. Saved levels and counts go through HeldLevel and HeldAcquisitions before
 * arithmetic or indexing, so an odd save can't take a price step or a table index out of range.
 * The reward for the first opening waits for a cleared stage instead.
 */
#include "player/rules/mysteric_powers/MystericPowerRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/mysteric_powers/MystericPowerServices.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/GrowthRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr int MAX_LEVEL = GameVariables::MaxMystericPowerStatLv;

/// How many powers one acquisition raises: the drawn place plus the fewest.
const std::vector<int> RAISE_COUNT_CHANCES = {15, 70, 10, 1, 1, 1, 1, 1};
// The drawn place starts at 0: place 0, with weight 15 of 100, gives 7 raises, place 1, with
// weight 70, gives 8, and the last place gives 14.
constexpr int FEWEST_RAISES = 7;

// The price grows with the group and with each acquisition since the last reset.
constexpr int PRICE_PER_GROUP = 20;
// A divisor: each acquisition adds a fifth of the group's base price. Group 1 has a base of 40, so
// its price climbs by 8 each time: 40, 48, 56.
constexpr int PRICE_STEP_SHARE = 5;
// Groups below this one keep factor 1, this one takes 5 and those above it 25: the first
// acquisition costs 360 in group 17, 1900 in group 18 and 10000 in group 19.
constexpr int DEAR_GROUP = 18;
constexpr int DEAR_GROUP_FACTOR = 5;
constexpr int DEAREST_GROUP_FACTOR = 25;

constexpr int FIRST_RESET_COST = 100;
constexpr int RESET_COST_PER_GROUP = 50;

// A save can hold any level and any count of acquisitions: they are read within the levels and the count
// that a reset allows.
int HeldLevel(int level) {
    return std::clamp(level, 0, MAX_LEVEL);
}

int HeldAcquisitions(int count) {
    return std::clamp(count, 0, GameVariables::MaxMystericPowerAcquireCount);
}

const MystericPowerInfoData* RowOf(int64_t id) {
    return TableManager::MystericPowerInfoTable().GetValue(id);
}

const MystericPowerRules::PowerRows* RowsOfGroup(int groupNo) {
    return TableManager::CachedMystericPowerTable().GetValue(groupNo);
}

int PriceFactorOf(int groupNo) {
    if (groupNo > DEAR_GROUP) {
        return DEAREST_GROUP_FACTOR;
    }
    return groupNo == DEAR_GROUP ? DEAR_GROUP_FACTOR : 1;
}

}  // namespace

MystericPowerRules& PlayerState::MystericPowers() {
    return Rule<MystericPowerRules>();
}

bool MystericPowerRules::CanAcquireMystericPower(int groupNo) {
    if (!IsActivatedMystericPower(groupNo)) {
        return false;
    }
    if (!state.Items().CheckItemEnough(GameVariables::MystericPowderId,
                                       GetMystericPowerAcquireCost(groupNo))) {
        return false;
    }
    const UserMystericPowerInfo* group = records.mystericPowerMap.Find(groupNo);
    return !group || (!IsMystericPowerMaxLevelAll(groupNo) &&
                      HeldAcquisitions(group->AcquireCount) < GameVariables::MaxMystericPowerAcquireCount);
}

// The group's rows are looked for before its record is made, so that a refusal leaves nothing behind.
bool MystericPowerRules::AcquireMystericPower(int groupNo, std::vector<int64_t>& resultIdList) {
    resultIdList.clear();
    if (!CanAcquireMystericPower(groupNo)) {
        return false;
    }
    const PowerRows* rows = RowsOfGroup(groupNo);
    if (!rows) {
        DebugWrapper::LogErrorFormat("{0} 에 해당하는 데이터를 캐시 데이터에서 찾을 수 없음", groupNo);
        return false;
    }

    if (!records.mystericPowerMap.Contains(groupNo)) {
        records.mystericPowerMap.Add(groupNo, {.GroupNo = groupNo});
    }
    UserMystericPowerInfo& group = records.mystericPowerMap.At(groupNo);

    // A copy, because powers at the top are struck out of it as the loop runs, while the cached
    // list has to stay whole for later calls.
    PowerRows candidates = *rows;
    const int raises = Common::GetIndexOfChances(RAISE_COUNT_CHANCES) + FEWEST_RAISES;
    for (int raise = 0; raise < raises; ++raise) {
        // Repeated before each raise, since the last one may have brought a power to the top. It
        // also keeps every weight below at 1 or more.
        RemoveMaxLevelMystericPowerData(groupNo, candidates);
        if (candidates.empty()) {
            // With every power at the top the remaining raises lapse, yet the acquisition still
            // counts below.
            break;
        }

        // The weight is the number of levels still missing: were the top 15, a power at level 3
        // would weigh 12 and one at level 14 only 1.
        std::vector<int> weights;
        for (const MystericPowerInfoData* row : candidates) {
            weights.push_back(MAX_LEVEL - HeldLevel(group.LevelMap.ValueOr(row->Id)));
        }
        const int64_t id = candidates[Common::GetIndexOfChances(weights)]->Id;
        // The held level is taken first, so a negative level in the save goes up to 1 and doesn't
        // stay below zero.
        group.LevelMap[id] = HeldLevel(group.LevelMap[id]) + 1;
        resultIdList.push_back(id);
    }

    group.AcquireCount = HeldAcquisitions(group.AcquireCount) + 1;
    UpdateMystericPowerStat();
    CountAcquisition();
    services.Save(LocalSaveDataType::MYSTERIC_POWER);
    return true;
}

void MystericPowerRules::CountAcquisition() {
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::ACQUIRE_MYSTERIC_POWER, 0, 1);
    state.Achievements().AddAchievementValue(AchievementType::ACC_MYSTERIC_POWER_ACQUIRE_COUNT, 1);
}

Decimal MystericPowerRules::GetMystericPowerAcquireCost(int groupNo) const {
    return GetMystericPowerAcquireCost(groupNo, GetMystericPowerAcquireCount(groupNo));
}

// `usedCount` is the number of acquisitions already made, so 0 gives the base price. Group 2 with
// 3 used has a base of 60 and a step of 12, which makes 12 * 3 + 60 = 96. The base is a multiple
// of 20, so the integer division drops nothing. A snapshot leaves the group factor at 1.
Decimal MystericPowerRules::GetMystericPowerAcquireCost(int groupNo, int usedCount) const {
    const int base = PRICE_PER_GROUP * groupNo + PRICE_PER_GROUP;
    const int factor = PricesByGroup() ? PriceFactorOf(groupNo) : 1;
    return Decimal(factor) * (base / PRICE_STEP_SHARE * HeldAcquisitions(usedCount) + base);
}

int MystericPowerRules::GetMystericPowerAcquireCount(int groupNo) const {
    return HeldAcquisitions(records.mystericPowerMap.ValueOr(groupNo).AcquireCount);
}

int MystericPowerRules::GetMystericPowerRemainCount(int groupNo) const {
    return GameVariables::MaxMystericPowerAcquireCount - GetMystericPowerAcquireCount(groupNo);
}

int MystericPowerRules::GetMystericPowerLevel(int64_t id) const {
    const MystericPowerInfoData* row = RowOf(id);
    const UserMystericPowerInfo* group = row ? records.mystericPowerMap.Find(row->GroupNo) : nullptr;
    return group ? HeldLevel(group->LevelMap.ValueOr(id)) : 0;
}

// Level 1 reads StatValue1; a level outside 1 to MAX_LEVEL, or an id the table lacks, gives 0.
// UpdateMystericPowerStat adds this one number and not those of the levels below it.
double MystericPowerRules::GetMystericPowerStatValue(int64_t id, int level) {
    const MystericPowerInfoData* row = RowOf(id);
    if (!row || level < 1 || level > MAX_LEVEL) {
        return 0;
    }
    const double values[MAX_LEVEL] = {row->StatValue1,  row->StatValue2,  row->StatValue3,  row->StatValue4,
                                      row->StatValue5,  row->StatValue6,  row->StatValue7,  row->StatValue8,
                                      row->StatValue9,  row->StatValue10, row->StatValue11, row->StatValue12,
                                      row->StatValue13, row->StatValue14, row->StatValue15};
    return values[level - 1];
}

int MystericPowerRules::GetMystericPowerTotalLevel(int groupNo) const {
    const UserMystericPowerInfo* group = records.mystericPowerMap.Find(groupNo);
    if (!group) {
        return 0;
    }
    int total = 0;
    for (const auto& [id, level] : group->LevelMap) {
        total += HeldLevel(level);
    }
    return total;
}

// Goes by the rows of the table, not by the entries of the save, so a power not yet raised keeps
// the group incomplete.
bool MystericPowerRules::IsMystericPowerMaxLevelAll(int groupNo) const {
    const UserMystericPowerInfo* group = records.mystericPowerMap.Find(groupNo);
    const PowerRows* rows = RowsOfGroup(groupNo);
    if (!group || !rows) {
        return false;
    }
    return std::ranges::all_of(*rows, [&](const MystericPowerInfoData* row) {
        return group->LevelMap.ValueOr(row->Id) >= MAX_LEVEL;
    });
}

// Uses the same test as IsMystericPowerMaxLevelAll. Without a record the list stays as it was,
// hence AcquireMystericPower makes the record first.
void MystericPowerRules::RemoveMaxLevelMystericPowerData(int groupNo, PowerRows& rows) const {
    const UserMystericPowerInfo* group = records.mystericPowerMap.Find(groupNo);
    if (!group) {
        DebugWrapper::LogErrorFormat("{0} 에 해당하는 데이터가 mystericPowerMap 에 없음", groupNo);
        return;
    }
    std::erase_if(rows, [&](const MystericPowerInfoData* row) {
        return group->LevelMap.ValueOr(row->Id) >= MAX_LEVEL;
    });
}

int MystericPowerRules::GetActivateMystericPowerLevel(int groupNo) {
    return GameVariables::MystericPowerActivateLevelInterval * (groupNo - 1);
}

bool MystericPowerRules::IsActivatedMystericPower(int groupNo) {
    return state.Character().GetUserLevel() >= GetActivateMystericPowerLevel(groupNo);
}

// A finished group can't be reset, which keeps its completion bonus in place; one without levels
// has nothing to clear.
bool MystericPowerRules::CanResetMystericPower(int groupNo) const {
    return !IsMystericPowerMaxLevelAll(groupNo) && GetMystericPowerTotalLevel(groupNo) != 0;
}

bool MystericPowerRules::ResetMystericPower(int groupNo) {
    if (!CanResetMystericPower(groupNo)) {
        return false;
    }

    // The record exists here: CanResetMystericPower saw a total level other than 0, and a group
    // without a record totals 0.
    UserMystericPowerInfo& group = records.mystericPowerMap.At(groupNo);
    group.AcquireCount = 0;
    group.LevelMap.Clear();
    UpdateMystericPowerStat();
    services.Save(LocalSaveDataType::MYSTERIC_POWER);
    return true;
}

int MystericPowerRules::GetResetMystericPowerCost(int groupNo) {
    return groupNo < 2 ? FIRST_RESET_COST : RESET_COST_PER_GROUP * groupNo + RESET_COST_PER_GROUP;
}

// Built afresh from all the records each time, so a reset group loses its stats without any
// subtraction and repeated calls don't add up.
void MystericPowerRules::UpdateMystericPowerStat() {
    StatMap& stats = state.StatsOf(StatSource::MYSTERIC_POWER);
    stats.Clear();
    for (const auto& [groupNo, group] : records.mystericPowerMap) {
        for (const auto& [id, level] : group.LevelMap) {
            // A power that a save files under a group other than its own gives only in its own.
            const MystericPowerInfoData* row = RowOf(id);
            if (row && row->GroupNo == groupNo && level >= 1) {
                stats.Add(row->StatType, GetMystericPowerStatValue(id, HeldLevel(level)));
            }
        }
        if (IsMystericPowerMaxLevelAll(groupNo)) {
            stats.Add(StatType::FINAL_DMG, GameVariables::MystericPowerCompleteFinalDmgStatValue);
        }
    }
}

double MystericPowerRules::GetMystericPowerTotalStat(StatType type) {
    return state.StatsOf(StatSource::MYSTERIC_POWER)[type];
}

void MystericPowerRules::AddMystericPowerOpenRewardTrigger() {
    if (state.Contents().CheckContentsActivate(ContentsLockType::MYSTERIC_POWER_PANEL, false)) {
        return;
    }
    services.Of<MystericPowerServices>().OnStageCleared(*this, [this] { GrantOpenRewardIfDue(); });
}

void MystericPowerRules::GrantOpenRewardIfDue() {
    if (!state.Contents().CheckContentsActivate(ContentsLockType::MYSTERIC_POWER_PANEL, false) ||
        state.Flags().GetMystericPowerOpenReward()) {
        return;
    }

    // Set before the items go out, so that a call arriving during the grant finds the reward
    // already taken.
    state.Flags().SetMystericPowerOpenReward(true);
    for (const auto& reward :
         MailbundleManager::GetMailBundle(SharedData().mystericPowerConstData->rewardMailBundleId)) {
        GameExtensions::AddItem(state, reward, LogSourceType::none, true);
    }
}

}  // namespace ember
