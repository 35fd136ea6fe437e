#pragma once

#include <optional>

#include "player/rules/Rules.h"
#include "tables/types/ItemType.h"
#include "tables/types/StatType.h"
#include "tables/values/StatData.h"

namespace ember {

/// The collection of equipment. Each item with a row has a slot for each of the levels 0 and 4 to 10; once
/// any piece of the item has reached a slot's level, the slot may be registered once, for blue gems and a
/// stat for good. Nothing is consumed, and the piece need not be held any longer.
class CollectionRules : public Rules {
public:
    using Rules::Rules;

    static bool IsValidCollectionItemUpgradeValue(int upgrade);
    int GetMaxEquipmentUpgradeValue(int64_t itemId) const;
    bool HasMaxEquipmentUpgradeValue(int64_t itemId) const;

    bool IsRegisteredCollection(int64_t collectionId, int upgrade) const;
    bool CanRegisterCollection(int64_t collectionId, int upgrade) const;
    /// Whether any slot of the collection may be registered.
    bool CanRegisterCollection(int64_t collectionId) const;
    Decimal GetCollectionReward(int64_t itemId, int upgrade) const;
    bool AddCollection(int64_t collectionId, int upgrade, bool invokeEvent, int64_t& rewardItemId,
                       Decimal& rewardCount);

    void UpdateCollectionStat();
    int GetCompleteCollectionCount() const;
    static int GetTotalCollectionCount();
    /// Absent without a row.
    static std::optional<StatData> GetCollectionStat(int64_t collectionId, int upgrade);
    double GetCollectionStatById(int64_t collectionId) const;
    double GetCollectionTotalStat(StatType type) const;
    OrderedMap<StatType, double> GetTotalCollectionStat() const;

    /// Whether any collection of pieces of that type, or of any type, has a slot to register.
    bool CanReceiveCollectionReward(ItemType type) const;
    bool CanReceiveCollectionReward() const;

private:
    bool CanReceiveCollectionReward(std::optional<ItemType> type) const;

    OrderedMap<int64_t, double> collectionStatMap;
};

}  // namespace ember
