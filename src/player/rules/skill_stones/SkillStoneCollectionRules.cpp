/*
 * Counts the stones gained of each kind and turns the counts into levels, rewards and stats. The
 * level arithmetic is left to CollectionLevels, which Levels() sets up over the player's records,
 * the info table and the cost rule; the methods here add what lies around it, which is granting
 * items, rebuilding the stat source and saving. A count only makes a level claimable, and the
 * stats change once LevelUpSkillStoneCollectionLevel claims it.
 */
#include "player/rules/skill_stones/SkillStoneCollectionRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"

namespace ember {
namespace {

/// Each level takes one stone more than the one before.
constexpr CollectionLevelCost LEVEL_COST{.first = 5, .step = 1};

}  // namespace

SkillStoneCollectionRules& PlayerState::SkillStoneCollection() {
    return Rule<SkillStoneCollectionRules>();
}

// Built anew for each call, so that queries and changes alike use the same map, table and cost
// rule.
CollectionLevels<UserSkillStoneCollectionData, SkillStoneCollectionInfoData>
SkillStoneCollectionRules::Levels() const {
    return {records.skillStoneCollectionMap, TableManager::SkillStoneCollectionInfoTable(), LEVEL_COST};
}

void SkillStoneCollectionRules::AddSkillStoneCollection(int64_t stoneId) {
    Levels().Count(stoneId);
    services.Save(LocalSaveDataType::SKILL_STONE_COLLECTION);
}

bool SkillStoneCollectionRules::HasSkillStoneCollection(int64_t stoneId) const {
    return records.skillStoneCollectionMap.Contains(stoneId);
}

int SkillStoneCollectionRules::GetSkillStoneCollectionLevel(int64_t stoneId) const {
    return Levels().LevelOf(stoneId);
}

int SkillStoneCollectionRules::GetSkillStoneCollectionExp(int64_t stoneId) const {
    return Levels().ExpOf(stoneId);
}

int SkillStoneCollectionRules::GetSkillStoneCollectionMaxExp(int collectionLevel) {
    // Costs start at 5 and rise by 1, so the first three levels take 5 + 6 + 7 = 18 stones.
    return LEVEL_COST.At(collectionLevel);
}

bool SkillStoneCollectionRules::CanLevelUpSkillStoneCollectionLevel(int64_t stoneId) const {
    return Levels().CanLevelUp(stoneId);
}

CollectionLevelUps SkillStoneCollectionRules::GetSkillStoneCollectionLevelUpCount(int64_t stoneId) const {
    return Levels().LevelUpsOf(stoneId);
}

Decimal SkillStoneCollectionRules::GetTotalSkillStoneCollectionRewardValue(int64_t stoneId) const {
    return Levels().RewardCountOf(stoneId);
}

Decimal SkillStoneCollectionRules::TotalSkillStoneCollectionRewardValue() const {
    Decimal total;
    for (const auto& [stoneId, entry] : records.skillStoneCollectionMap) {
        total += GetTotalSkillStoneCollectionRewardValue(stoneId);
    }
    return total;
}

std::optional<CollectionReward> SkillStoneCollectionRules::LevelUpSkillStoneCollectionLevel(int64_t stoneId) {
    const auto reward = Levels().LevelUp(stoneId);
    if (reward) {
        state.Items().AddItemCount(reward->itemId, reward->count, LogSourceType::skill_stone);
        // Has to follow LevelUp, because the stats are rebuilt from the levels reached. With
        // nothing claimed, items, stats and save are left alone.
        UpdateSkillStoneCollectionStat();
        services.Save(LocalSaveDataType::SKILL_STONE_COLLECTION);
    }
    return reward;
}

std::optional<CollectionReward> SkillStoneCollectionRules::LevelUpSkillStoneCollectionLevelAll() {
    CollectionReward total;
    for (const int64_t stoneId : records.skillStoneCollectionMap.Keys()) {
        // Each call grants, rebuilds and saves for itself; the total is only a report of what was
        // paid and must not be granted again.
        if (const auto reward = LevelUpSkillStoneCollectionLevel(stoneId)) {
            total += *reward;
        }
    }
    return total.count > 0 ? std::optional(total) : std::nullopt;
}

StatData SkillStoneCollectionRules::GetSkillStoneCollectionStatData(int64_t stoneId, int level) const {
    return Levels().StatAt(stoneId, level);
}

void SkillStoneCollectionRules::UpdateSkillStoneCollectionStat() {
    Levels().Rebuild(state.StatsOf(StatSource::SKILL_STONE_COLLECTION));
}

double SkillStoneCollectionRules::GetSkillStoneCollectionTotalStat(StatType type) const {
    // Reads the sum as UpdateSkillStoneCollectionStat last left it, whereas the map below is asked
    // of Levels() afresh.
    return state.StatsOf(StatSource::SKILL_STONE_COLLECTION)[type];
}

OrderedMap<StatType, double> SkillStoneCollectionRules::GetSkillStoneCollectionTotalStatMap() const {
    return Levels().TotalStats();
}

}  // namespace ember
