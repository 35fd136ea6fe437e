/*
 * Keeps a collection entry for each doll, whose experience buys levels that pay an item and give
 * stats. The methods build a CollectionLevels over the saved entries and the info table, let it do
 * the arithmetic, and add what surrounds it here: saving, granting the reward and refreshing the
 * stat source. Experience arrives through AddDollCollection, while LevelUpDollCollectionLevel
 * turns it into levels.
 */
#include "player/rules/dolls/DollCollectionRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"

namespace ember {
namespace {

// Grade 6, step 4 in the numbering of DollRules::GetDollId. IsLastDoll finds the last doll by its
// table row instead, so the two must agree if the chain ever grows.
constexpr int64_t LAST_DOLL_ID = 604;

}  // namespace

DollCollectionRules& PlayerState::DollCollection() {
    return Rule<DollCollectionRules>();
}

CollectionLevels<UserDollCollectionData, DollCollectionInfoData> DollCollectionRules::Levels() const {
    // One price for each level is what lets the migration below turn levels back into experience
    // by a plain multiplication.
    constexpr CollectionLevelCost EVERY_LEVEL_ALIKE{.first = GameVariables::MaxDollCollectionExp};
    return {records.dollCollectionMap, TableManager::DollCollectionInfoTable(), EVERY_LEVEL_ALIKE};
}

void DollCollectionRules::AddDollCollection(int64_t dollId, int times) {
    Levels().Count(dollId, times);
    services.Save(LocalSaveDataType::DOLL);
}

// Only the gap is added. Were a level to cost 5, a doll of level 8 has a target of 7; an entry at
// level 2 with 1 experience has counted 1 + 5 = 6, so 1 is missing.
void DollCollectionRules::MigrateLastDollCollection() {
    AccountRules& account = state.Account();
    if (account.HasMigrationLastDollCollection()) {
        return;
    }

    // Every level past the first counts one collection.
    const int64_t target = std::max(state.Dolls().GetDollLevel(LAST_DOLL_ID) - 1, 0);
    if (target > 0 && !HasDollCollection(LAST_DOLL_ID)) {
        // The first count opens the entry with a full level's experience, more than one count.
        AddDollCollection(LAST_DOLL_ID);
    }
    // An entry holds a full level's experience per level.
    const int64_t levels = std::max(GetUserDollCollectionLevel(LAST_DOLL_ID) - 1, 0);
    // Read after the entry may have been opened above, so the experience that opening gave is part
    // of the sum.
    const int64_t counted =
        GetUserDollCollectionExp(LAST_DOLL_ID) + GameVariables::MaxDollCollectionExp * levels;
    // An entry that is already ahead of the doll keeps its surplus.
    if (counted < target) {
        // In one step, however high a saved level claims to be.
        const int64_t missing = std::min<int64_t>(target - counted, std::numeric_limits<int>::max());
        AddDollCollection(LAST_DOLL_ID, static_cast<int>(missing));
    }
    // Set even when nothing was missing, so the comparison is made once. The flag belongs to
    // another save section than the collection, hence the separate save.
    account.SetHasMigrationLastDollCollection(true);
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool DollCollectionRules::HasDollCollection(int64_t dollId) const {
    return records.dollCollectionMap.Contains(dollId);
}

UserDollCollectionData* DollCollectionRules::GetUserDollCollectionData(int64_t dollId) const {
    return records.dollCollectionMap.Find(dollId);
}

int DollCollectionRules::GetUserDollCollectionLevel(int64_t dollId) const {
    return Levels().LevelOf(dollId);
}

int DollCollectionRules::GetUserDollCollectionExp(int64_t dollId) const {
    return Levels().ExpOf(dollId);
}

bool DollCollectionRules::CanLevelUpDollCollectionLevel(int64_t dollId) const {
    return Levels().CanLevelUp(dollId);
}

Decimal DollCollectionRules::GetTotalDollCollectionRewardValue(int64_t dollId) const {
    return Levels().RewardCountOf(dollId);
}

std::optional<CollectionReward> DollCollectionRules::LevelUpDollCollectionLevel(int64_t dollId) {
    const auto reward = Levels().LevelUp(dollId);
    // Without a reward nothing is paid, rebuilt or saved.
    if (reward) {
        state.Items().AddItemCount(reward->itemId, reward->count, LogSourceType::doll);
        UpdateDollCollectionStat();
        services.Save(LocalSaveDataType::DOLL);
    }
    return reward;
}

StatData DollCollectionRules::GetDollCollectionStatData(int64_t dollId, int level) const {
    return Levels().StatAt(dollId, level);
}

void DollCollectionRules::UpdateDollCollectionStat() {
    Levels().Rebuild(state.StatsOf(StatSource::DOLL_COLLECTION));
}

double DollCollectionRules::GetDollCollectionTotalStat(StatType type) const {
    return state.StatsOf(StatSource::DOLL_COLLECTION)[type];
}

// Worked out from the entries on each call, whereas GetDollCollectionTotalStat reads what the last
// UpdateDollCollectionStat left in the shared map.
OrderedMap<StatType, double> DollCollectionRules::GetDollCollectionTotalStatMap() const {
    return Levels().TotalStats();
}

}  // namespace ember
