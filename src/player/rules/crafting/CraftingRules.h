#pragma once

#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/OrderedSet.h"
#include "player/records/ItemRecords.h"
#include "player/rules/Rules.h"
#include "tables/types/ItemType.h"
#include "tables/values/StatData.h"

namespace ember {

NAMED_ENUM(CanAddSocketToEquipmentErrorType,
    NONE = 0,
    DONT_HAVE_EQUIPMENT = 1,
    MAX_SOCKET_COUNT = 2,
    NOT_ENOUGH_MATERIAL = 3,
    NOT_ENOUGH_COST = 4,
    TABLE_ERROR = 5,
    UNKOWN_ERROR = 6,
);

NAMED_ENUM(DisassembleEquipmentErrorType,
    NONE = 0,
    NOT_EXIST = 1,
    LOCKED = 2,
    IS_EQUIPPED = 3,
);

/// The sockets of equipment and the options that are crafted into them, the lock that keeps a piece from
/// being used up, and disassembly into gold.
///
/// A piece has up to six sockets: some come with it, one comes free at each of +7, +9 and +11, and the player
/// may buy more up to a limit that grows with the upgrade. Crafting rolls every socket at once, each with a
/// stat type of its own and never above the piece's grade. No rule here takes the monster eyes of a craft:
/// the caller pays them afterwards.
class CraftingRules : public Rules {
public:
    using Rules::Rules;

    // Sockets
    int GetAvailableDefaultSocketCount(int64_t dbKey) const;
    bool IsMaxEquipmentDefaultSocket(int64_t dbKey) const {
        return GetAvailableDefaultSocketCount(dbKey) < 1;
    }
    bool CanAddSocketToEquipment(int64_t dbKey, CanAddSocketToEquipmentErrorType& error) const;
    /// Buys one empty socket.
    bool AddSocketToEquipment(int64_t dbKey, CanAddSocketToEquipmentErrorType& error);
    void ShowAddSocketToEquipmentErrorNotice(CanAddSocketToEquipmentErrorType error) const;

    /// The free socket of a single upgrade to +7, +9 or +11. The upgrade saves.
    void AddEquipmentSocket(UserEquipmentInfo& piece);

    /// These also see the pieces that are listed on the exchange.
    int GetEquipmentSocketCount(int64_t dbKey) const;
    int64_t GetEquipmentCraftingStatId(int64_t dbKey, int socketIndex) const;

    // Options
    /// What an option gives on pieces of that item. Absent when either is unknown.
    std::optional<StatData> GetEquipmentCraftingStat(int64_t itemId, int64_t optionId) const;
    /// The monster eyes of one craft.
    static int GetCraftingCost(int64_t itemId);
    bool CanCraftEquipment(int64_t dbKey) const;
    /// Rolls every socket of the piece again.
    bool CraftEquipmentOption(int64_t dbKey);
    /// One crafting for the quest, the achievement and the level mission that count them.
    void CountCrafting();

    /// Which stat types crafting may roll on each type of piece. It is made once, from the first table seen.
    void MakeCachedCraftingStatTypeByItemType();
    OrderedSet<StatType> GetAvailableCraftingStatTypeByItemType(ItemType type);
    bool HasLegendCraftingStatValue(int64_t dbKey) const;
    /// How many crafts it takes, on average, until every socket holds the best option of the best types.
    Decimal CraftEquipmentOptionElevateValue(const UserEquipmentInfo& piece);

    // The lock
    void SetEquipmentLock(int64_t dbKey, bool isLocked);
    bool GetEquipmentLock(int64_t dbKey) const;

    // Disassembly
    bool CanDisassembleEquipment(int64_t dbKey, DisassembleEquipmentErrorType& error) const;
    bool DisassembleEquipment(int64_t dbKey, Decimal& goldRewardCount, DisassembleEquipmentErrorType& error);
    Decimal GetDisassembleEquipmentReward(int64_t dbKey) const;

private:
    const UserEquipmentInfo* HeldOrListed(int64_t dbKey) const;

    OrderedMap<ItemType, OrderedSet<StatType>> cachedCraftingStatTypeByItemType;
};

}  // namespace ember
