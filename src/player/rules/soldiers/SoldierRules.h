#pragma once

#include <set>
#include <span>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "tables/values/StatData.h"

namespace ember {

struct UserSoldierInfoData;

NAMED_ENUM(CanEquipSoldierEquipmentErrorType,
    NONE = 0,
    DONT_HAVE_EQUIPMENT = 1,
    IS_ALREADY_EQUIPPED = 2,
    IS_NOT_SOLDIER_EQUIPMENT_PART = 3,
    UNKOWN_ERROR = 4,
    TABLE_ERROR = 5,
);

/// The soldiers, which open one after the other, and the two pieces of the player's equipment that each
/// wears.
///
/// A soldier passes on a share of its equipment's stats: only the six stat types that it applies, a quarter
/// for each soul stone that it holds of the matching grade, and a tenth more when it holds all four. Each
/// soul stone held adds its own two stats on top. `SoulStoneRules` draws and composes the stones.
class SoldierRules : public Rules {
public:
    using Rules::Rules;

    void OnRecordsReplaced() override;

    // Soldiers
    /// Adds each soldier whose predecessor holds all its stones below the top grade.
    void OpenNewSoldier();
    UserSoldierInfoData& AddSoldier(int64_t soldierId);
    bool HasSoldier(int64_t soldierId) const;
    UserSoldierInfoData* GetSoldierData(int64_t soldierId) const;

    // Equipment
    bool CanEquipSoldierEquipment(int64_t soldierId, int64_t dbKey,
                                  CanEquipSoldierEquipmentErrorType& error) const;

    /// Takes off whatever the slot of the piece's part held.
    bool EquipSoldierEquipment(int64_t soldierId, int64_t dbKey, CanEquipSoldierEquipmentErrorType& error);
    void ShowEquipSoldierEquipmentErrorNotice(CanEquipSoldierEquipmentErrorType error) const;

    /// Takes the piece off the soldier that wears it. False when none does.
    bool UnequipSoldierEquipment(int64_t dbKey);
    bool IsEquippedSolderEquipment(int64_t dbKey) const;
    bool IsEquippedSolderEquipment(int64_t soldierId, int64_t dbKey) const;

    /// What the other soldiers wear.
    std::set<int64_t> GetEquippedSoldierEquipmentDBKeySet(std::span<const int64_t> leftOutSoldierIds) const;

    // Stats
    /// The six types, empty ones included.
    static std::vector<StatType> GetSoldierApplyStatTypeList(int64_t soldierId);

    /// The first soldier that holds the piece in the slot of its kind, the one soldier that it counts for: a
    /// save can put a piece in a slot of another kind, in both slots, or on two soldiers.
    const UserSoldierInfoData* CountingSoldierOf(int64_t dbKey) const;
    /// One entry for each of the six types. Empty when a held stone is not in the table.
    std::vector<SoldierEquipmentStat> GetSoldierEquipmentStatApplied(int64_t soldierId) const;
    void UpdateSoldierTotalStat();
    double GetSoldierStatValue(StatType type) const;

    /// The battle power that the player would have with the piece on the soldier, for comparing pieces. The
    /// rest of the player's stats are taken once for each soldier, and kept.
    double GetEquipPowerBySoldier(int64_t soldierId, int64_t dbKey, int upgrade);

    /// Forgets the powers worked out for a piece that is gone.
    void RemoveEquipmentPowerCache(int64_t dbKey);

    // Soul stones
    static int64_t GetSoulStoneId(int64_t soldierId, int order);
    bool HasSoulStone(int64_t soulStoneId) const;
    int GetSoulStoneCount(int64_t soulStoneId) const;
    OrderedMap<int64_t, int> GetSoulstoneMap(int64_t soldierId) const;

    /// Whether the soldier holds every stone below the top grade.
    bool HasAllLegendSoulstone(int64_t soldierId) const;
    bool HasAllSoulstone(int64_t soldierId) const;

private:
    OrderedMap<StatType, double> EquipmentStatsOf(const UserSoldierInfoData& soldier) const;
    const StatMap& BaseStatsFor(int64_t soldierId);

    OrderedMap<int64_t, StatMap> equipBaseStatBySoldier;
    OrderedMap<int64_t, OrderedMap<int64_t, OrderedMap<int, double>>> equipFinalPowerBySoldierCacheMap;
};

}  // namespace ember
