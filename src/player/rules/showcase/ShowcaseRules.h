#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedSet.h"
#include "player/records/ItemRecords.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

NAMED_ENUM(CanAddEquipmentToShowcaseErrorType,
    NONE = 0,
    DONT_HAVE_EQUIPMENT = 1,
    IS_EQUIPPED_EQUIPMENT = 2,
    IS_NOT_SHOWCASE_EQUIPMENT = 3,
    UNKOWN_ERROR = 4,
    TABLE_ERROR = 5,
);

/// The equipment that is on show: at most one piece of each item that the showcase lists, in groups. A piece
/// on show gives stats that grow with its upgrade, and counts as in use, so it cannot be worn elsewhere, sold
/// or used up. Showing another piece of the item frees it.
class ShowcaseRules : public Rules {
public:
    using Rules::Rules;

    bool CanAddEquipmentToShowcase(int64_t dbKey, CanAddEquipmentToShowcaseErrorType& error) const;
    /// Shows the piece in place of the one of its item, which stays in the inventory.
    bool AddEquipmentToShowcase(int64_t dbKey, CanAddEquipmentToShowcaseErrorType& error);
    void ShowAddEquipmentToShowcaseErrorNotice(CanAddEquipmentToShowcaseErrorType error) const;
    /// Shows the best free piece of each item of the group that is better than what is shown. The types of
    /// the pieces shown are listed.
    bool AddAllEquipmentToShowcase(int groupId, std::vector<ItemType>& shownTypes);
    void RemoveEquipmentFromShowcase(int64_t itemId);

    /// The piece that is shown for the item, if it is held.
    UserEquipmentInfo* GetShowcaseEquipmentInfo(int64_t itemId) const;
    bool IsEquippedShowcase(int64_t itemId, UserEquipmentInfo*& piece) const;
    bool IsEquippedShowcaseByDBKey(int64_t dbKey) const;
    OrderedSet<int64_t> GetShowcaseDBKeySet() const;

    // Stats
    /// With `allStats`, the stats of the further levels are listed whatever the upgrade.
    static std::vector<StatData> GetShowcaseEquipmentStatMapByItemId(int64_t itemId, int upgrade,
                                                                     bool allStats);
    std::vector<StatData> GetShowcaseEquipmentStatMap(int64_t dbKey, bool allStats) const;
    OrderedMap<StatType, double> GetShowcaseStatMap(int groupId) const;
    void UpdateShowcaseStatValue();
    double GetShowcaseStatValue(StatType type) const;

    /// Whether the group has a free piece above the one shown. With a set, every such piece is put in it. The
    /// caller makes the upgrade index first.
    bool CanUpdateShowcaseEquipment(int groupId, OrderedSet<int64_t>* dbKeys);
};

}  // namespace ember
