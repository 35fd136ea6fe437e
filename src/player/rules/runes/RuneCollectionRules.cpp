#include "player/rules/runes/RuneCollectionRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"

namespace ember {
namespace {

/// The points of a new entry, which pay for its first level.
constexpr int FIRST_POINTS = 5;

const RuneCollectionInfoData* RowOf(int64_t runeId) {
    return TableManager::RuneCollectionInfoTable().GetValue(runeId);
}

}  // namespace

RuneCollectionRules& PlayerState::RuneCollection() {
    return Rule<RuneCollectionRules>();
}

void RuneCollectionRules::AddRuneCollection(int64_t runeId) {
    if (UserRuneCollectionData* entry = records.runeCollectionMap.Find(runeId)) {
        ++entry->CurExp;
    } else {
        records.runeCollectionMap.Add(runeId, {.RuneId = runeId, .CurLevel = 0, .CurExp = FIRST_POINTS});
        UpdateRuneCollectionStat();
    }
    services.Save(LocalSaveDataType::RUNE);
}

bool RuneCollectionRules::HasRuneCollection(int64_t runeId) const {
    return records.runeCollectionMap.Contains(runeId);
}

int RuneCollectionRules::GetUserRuneCollectionLevel(int64_t runeId) const {
    return records.runeCollectionMap.ValueOr(runeId).CurLevel;
}

int RuneCollectionRules::GetUserRuneCollectionExp(int64_t runeId) const {
    return records.runeCollectionMap.ValueOr(runeId).CurExp;
}

int RuneCollectionRules::GetUserRuneCollectionMaxExp(int collectionLevel) {
    return collectionLevel + FIRST_POINTS;
}

bool RuneCollectionRules::CanLevelUpRuneCollectionLevel(int64_t runeId) const {
    const UserRuneCollectionData* entry = records.runeCollectionMap.Find(runeId);
    return entry && entry->CurExp >= GetUserRuneCollectionMaxExp(entry->CurLevel);
}

int RuneCollectionRules::GetRuneCollectionLevelUpCount(int64_t runeId, int& remainExp) const {
    const UserRuneCollectionData* entry = records.runeCollectionMap.Find(runeId);
    remainExp = entry ? entry->CurExp : 0;
    int count = 0;
    while (entry && remainExp >= GetUserRuneCollectionMaxExp(entry->CurLevel + count)) {
        remainExp -= GetUserRuneCollectionMaxExp(entry->CurLevel + count);
        ++count;
    }
    return count;
}

Decimal RuneCollectionRules::GetTotalRuneCollectionRewardValue(int64_t runeId) const {
    const RuneCollectionInfoData* row = RowOf(runeId);
    if (!row || !HasRuneCollection(runeId)) {
        return 0;
    }
    int remainExp = 0;
    return Decimal(GetRuneCollectionLevelUpCount(runeId, remainExp)) * Decimal(row->RewardCount);
}

Decimal RuneCollectionRules::TotalRuneCollectionRewardValue() const {
    Decimal total;
    for (const auto& [runeId, entry] : records.runeCollectionMap) {
        total += GetTotalRuneCollectionRewardValue(runeId);
    }
    return total;
}

bool RuneCollectionRules::LevelUpRuneCollectionLevel(int64_t runeId, int64_t& rewardId,
                                                     Decimal& rewardValue) {
    rewardId = 0;
    rewardValue = 0;
    const RuneCollectionInfoData* row = RowOf(runeId);
    if (!CanLevelUpRuneCollectionLevel(runeId) || !row) {
        return false;
    }

    rewardId = row->RewardId;
    rewardValue = GetTotalRuneCollectionRewardValue(runeId);
    state.Items().AddItemCount(rewardId, rewardValue, RewardSource());

    int remainExp = 0;
    UserRuneCollectionData& entry = records.runeCollectionMap.At(runeId);
    entry.CurLevel += GetRuneCollectionLevelUpCount(runeId, remainExp);
    entry.CurExp = remainExp;

    UpdateRuneCollectionStat();
    services.Save(LocalSaveDataType::RUNE);
    return true;
}

bool RuneCollectionRules::LevelUpRuneCollectionLevelAll(int64_t& totalRewardId, Decimal& totalRewardValue) {
    totalRewardId = 0;
    totalRewardValue = 0;
    for (const int64_t runeId : records.runeCollectionMap.Keys()) {
        int64_t rewardId = 0;
        Decimal rewardValue;
        if (LevelUpRuneCollectionLevel(runeId, rewardId, rewardValue)) {
            totalRewardId = totalRewardId == 0 ? rewardId : totalRewardId;
            totalRewardValue += rewardValue;
        }
    }
    return totalRewardValue > 0;
}

StatData RuneCollectionRules::GetRuneCollectionStatData(int64_t runeId, int level) {
    const RuneCollectionInfoData* row = RowOf(runeId);
    if (!row) {
        return {};
    }
    return {row->StatType, row->BaseStatValue + row->AddStatValue * std::max(level - 1, 0)};
}

void RuneCollectionRules::UpdateRuneCollectionStat() {
    StatMap& stats = state.StatsOf(StatSource::RUNE_COLLECTION);
    stats.Clear();
    for (const auto& [runeId, entry] : records.runeCollectionMap) {
        if (entry.CurLevel > 0) {
            stats.Add(GetRuneCollectionStatData(runeId, entry.CurLevel));
        }
    }
}

double RuneCollectionRules::GetRuneCollectionTotalStat(StatType type) {
    return state.StatsOf(StatSource::RUNE_COLLECTION)[type];
}

StatMap RuneCollectionRules::GetRuneCollectionTotalStatMap() {
    return state.StatsOf(StatSource::RUNE_COLLECTION);
}

}  // namespace ember
