/*
 * Decides which collection slots may be registered, pays for them and turns them into stats. A
 * registration passes CanRegisterCollection, pays gems, sets a flag in the player's saved record,
 * and then rebuilds the stats from all the records. The rebuild fills both the shared totals of
 * the COLLECTION source and a private sum for each collection, so the stat getters are only as
 * fresh as the last UpdateCollectionStat. Collection IDs double as item IDs when the highest
 * upgrade reached is looked up.
 */
#include "player/rules/collection/CollectionRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember {
namespace {

constexpr auto& SLOT_LEVELS = GameVariables::CollectionItemUpgradeValues;
// The flags of a record are indexed by the upgrade level itself, hence one more than the highest
// level. Indexes without a slot, such as 1 to 3, simply stay unused.
constexpr int SLOTS_PER_RECORD = GameVariables::MaxCollectionUpgradeLevel + 1;
constexpr Decimal REWARD_SHARE = 0.25_m;

const CollectionInfoData* CollectionRowOf(int64_t collectionId) {
    return TableManager::CollectionInfoTable().TryGetValue(collectionId);
}

/// The stat of the slot of that level; 0 for a level without one.
double SlotValue(const CollectionInfoData& row, int upgrade) {
    // The levels without a case fall to 0, so a flag that a saved record holds at level 2, for
    // example, adds nothing to the stats.
    switch (upgrade) {
        case 0:
            return row.StatValue0;
        case 4:
            return row.StatValue4;
        case 5:
            return row.StatValue5;
        case 6:
            return row.StatValue6;
        case 7:
            return row.StatValue7;
        case 8:
            return row.StatValue8;
        case 9:
            return row.StatValue9;
        case 10:
            return row.StatValue10;
        default:
            return 0;
    }
}

/// As the panel lists them: shown rows whose item exists.
bool IsListed(const CollectionInfoData& row) {
    return row.Show && TableManager::ItemInfoTable().ContainsKey(row.ItemId);
}

}  // namespace

CollectionRules& PlayerState::Collection() {
    return Rule<CollectionRules>();
}

// Membership in the list of slot levels, not a range check: 0 and 4 pass, 2 does not.
bool CollectionRules::IsValidCollectionItemUpgradeValue(int upgrade) {
    return std::ranges::count(SLOT_LEVELS, upgrade) > 0;
}

int CollectionRules::GetMaxEquipmentUpgradeValue(int64_t itemId) const {
    return records.maxEquipmentUpgradeValueMap.ValueOr(itemId);
}

bool CollectionRules::HasMaxEquipmentUpgradeValue(int64_t itemId) const {
    return records.maxEquipmentUpgradeValueMap.Contains(itemId);
}

bool CollectionRules::IsRegisteredCollection(int64_t collectionId, int upgrade) const {
    const UserCollectionInfo* collection = records.collectionMap.Find(collectionId);
    // A level outside the record, negative or past its end, reads as unregistered. That lets short
    // records be queried without growing them first.
    if (!collection || upgrade < 0 || upgrade >= static_cast<int>(collection->RegiInfos.size())) {
        return false;
    }
    return collection->RegiInfos[upgrade];
}

bool CollectionRules::CanRegisterCollection(int64_t collectionId, int upgrade) const {
    const CollectionInfoData* row = CollectionRowOf(collectionId);
    // The check for an entry in the upgrade map is separate from the comparison below, so that an
    // item with no entry cannot open its slot of level 0, whatever the lookup gives for it. With a
    // highest upgrade of 6, the slots 0, 4, 5 and 6 qualify until they are registered, and 7 does
    // not.
    return row && row->Show && IsValidCollectionItemUpgradeValue(upgrade) &&
           HasMaxEquipmentUpgradeValue(collectionId) && !IsRegisteredCollection(collectionId, upgrade) &&
           GetMaxEquipmentUpgradeValue(collectionId) >= upgrade;
}

bool CollectionRules::CanRegisterCollection(int64_t collectionId) const {
    // Over the slots, not up to the saved upgrade, which can lie far past them.
    return std::ranges::any_of(SLOT_LEVELS,
                               [&](int upgrade) { return CanRegisterCollection(collectionId, upgrade); });
}

Decimal CollectionRules::GetCollectionReward(int64_t itemId, int upgrade) const {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
    // Below the exchange's lowest upgrade the item's sell price is the base. From that upgrade on,
    // or when the item has no row, the exchange sets it.
    const Decimal base = upgrade < GameVariables::MinExchangeUpgrade && item
                             ? Decimal(item->SellPrice)
                             : state.Exchange().GetExchangeBasePrice(itemId, upgrade);
    // The fraction is dropped after the share is taken: a base of 1001 gives 250.25 and pays 250.
    return Truncate(base * REWARD_SHARE);
}

bool CollectionRules::AddCollection(int64_t collectionId, int upgrade, bool invokeEvent,
                                    int64_t& rewardItemId, Decimal& rewardCount) {
    // Both outputs are cleared before the check, so a refused call leaves no reward from an
    // earlier one in the caller's variables.
    rewardItemId = 0;
    rewardCount = 0;
    // This is the sole guard against paying twice: the flag set further down makes the same call
    // fail here the next time. It also bounds the level before it is used as an index.
    if (!CanRegisterCollection(collectionId, upgrade)) {
        return false;
    }

    UserCollectionInfo* collection = records.collectionMap.Find(collectionId);
    if (!collection) {
        // The first slot registered for an item creates its record. The pointer is then used for
        // the flag below, so nothing in between may remove the record.
        collection = &records.collectionMap.Add(collectionId, UserCollectionInfo(collectionId));
    }
    rewardItemId = GameVariables::BlueGemItemId;
    rewardCount = GetCollectionReward(collectionId, upgrade);
    state.Items().AddItemCount(rewardItemId, rewardCount, LogSourceType::equipment);

    // A record from an old save may be shorter than the slots are now.
    if (static_cast<int>(collection->RegiInfos.size()) <= upgrade) {
        // A record of 5 flags that registers level 8 grows to 9, and the levels in between start
        // unregistered.
        collection->RegiInfos.resize(upgrade + 1);
    }
    collection->RegiInfos[upgrade] = true;
    // The flag has to be set before this and before the completed count is taken below, or both
    // would miss the new slot.
    UpdateCollectionStat();

    // The achievement advances by one for each registration, while the level mission is given the
    // whole count afresh.
    state.Achievements().AddAchievementValue(AchievementType::MAX_COLLECTION_COUNT, 1);
    state.LevelMissions().SetLevelMissionValue(LevelMissionType::TOTAL_ITEM_COLLECTION_COMPLETE_COUNT, 0,
                                               GetCompleteCollectionCount());
    if (invokeEvent) {
        services.Raise(UIEventType::EVENT_REGISTER_COLLECTION_ITEM,
                       RegisterCollectionItemEventData{.CollectionId = collectionId});
    }
    // Saving comes last, when the gems and the flag have both changed, so that one save covers the
    // payment and the slot it was paid for.
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

void CollectionRules::UpdateCollectionStat() {
    StatMap& totals = state.StatsOf(StatSource::COLLECTION);
    // Both maps are emptied and rebuilt from the records, so calling this again does not add the
    // stats a second time.
    totals.Clear();
    collectionStatMap.Clear();
    for (const auto& [collectionId, collection] : records.collectionMap) {
        const CollectionInfoData* row = TableManager::CollectionInfoTable().GetValue(collectionId);
        if (!row) {
            // A collection whose row is gone is left out of both maps, though its record stays.
            continue;
        }

        double sum = 0;
        // Caps the walk for a saved record that is longer than the levels there are; its extra
        // flags are ignored.
        const int slots = std::min(static_cast<int>(collection.RegiInfos.size()), SLOTS_PER_RECORD);
        for (int upgrade = 0; upgrade < slots; ++upgrade) {
            sum += collection.RegiInfos[upgrade] ? SlotValue(*row, upgrade) : 0;
        }
        // The collection's own sum is kept even when it is 0, while the totals take positive sums
        // only. With slots 0 and 4 registered at 1.5 and 2, both receive 3.5.
        collectionStatMap.Set(collectionId, sum);
        if (sum > 0) {
            totals.Add(row->StatType, sum);
        }
    }
}

int CollectionRules::GetCompleteCollectionCount() const {
    // Only the slots of the levels that can be registered, of the rows that the book lists: a saved record
    // can hold any number of either.
    int count = 0;
    for (const int64_t collectionId : records.collectionMap.Keys()) {
        const CollectionInfoData* row = CollectionRowOf(collectionId);
        if (!row || !IsListed(*row)) {
            continue;
        }
        count += static_cast<int>(std::ranges::count_if(
            SLOT_LEVELS, [&](int upgrade) { return IsRegisteredCollection(collectionId, upgrade); }));
    }
    return count;
}

int CollectionRules::GetTotalCollectionCount() {
    const auto listed = std::ranges::count_if(TableManager::CollectionInfoTable().Values(), IsListed);
    // Counts slots, not collections: with eight slot levels, 100 listed rows give 800. It uses the
    // same filter and levels as the completed count, so the two can be shown as a fraction.
    return static_cast<int>(listed) * static_cast<int>(SLOT_LEVELS.size());
}

std::optional<StatData> CollectionRules::GetCollectionStat(int64_t collectionId, int upgrade) {
    const CollectionInfoData* row = TableManager::CollectionInfoTable().GetValue(collectionId);
    if (!row) {
        DebugWrapper::LogErrorFormat("{0} 의 id를 가진 컬렉션 데이터 없음", collectionId);
        return std::nullopt;
    }
    // A level without a slot still returns a stat, with value 0; only a missing row gives an
    // absent result.
    return StatData(row->StatType, SlotValue(*row, upgrade));
}

double CollectionRules::GetCollectionStatById(int64_t collectionId) const {
    return collectionStatMap.ValueOr(collectionId);
}

double CollectionRules::GetCollectionTotalStat(StatType type) const {
    return state.StatsOf(StatSource::COLLECTION)[type];
}

OrderedMap<StatType, double> CollectionRules::GetTotalCollectionStat() const {
    OrderedMap<StatType, double> totals;
    for (const StatData& stat : state.StatsOf(StatSource::COLLECTION).Entries()) {
        totals.Add(stat.Type, stat.Value);
    }
    return totals;
}

bool CollectionRules::CanReceiveCollectionReward(ItemType type) const {
    // The explicit optional selects the private overload. Passing the bare type would call this
    // same method again without end.
    return CanReceiveCollectionReward(std::optional(type));
}

bool CollectionRules::CanReceiveCollectionReward() const {
    return CanReceiveCollectionReward(std::nullopt);
}

bool CollectionRules::CanReceiveCollectionReward(std::optional<ItemType> type) const {
    // Walking the reached upgrades instead of the whole table is enough, since an item without an
    // entry there cannot be registered. The search stops at the first slot found.
    for (const int64_t itemId : records.maxEquipmentUpgradeValueMap.Keys()) {
        const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
        if (item && (!type || item->Type == *type) && CanRegisterCollection(itemId)) {
            return true;
        }
    }
    return false;
}

}  // namespace ember
