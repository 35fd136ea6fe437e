#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedSet.h"
#include "player/records/ItemRecords.h"
#include "player/records/MissionRecords.h"
#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/StatType.h"
#include "tables/types/TrainingMissionType.h"

namespace ember {

struct ItemInfoData;

/// The ways in which the equipment screens order their lists.
NAMED_ENUM(EquipmentSortOrderType,
    EQUIPPED_AND_LOCKED_FIRST = 0,
    EQUIPPED_BOSS_DOLL_AND_LOCKED_FIRST = 1,
    EQUIPPED_SOLDIER_AND_LOCKED_FIRST = 2,
    RARITY_DES = 3,
    RARITY_ASC = 4,
    UPGRADE_DES = 5,
    UPGRADE_ASC = 6,
    ID_ASC = 7,
    ID_DES = 8,
    DBKEY_ASC = 9,
    DBKEY_DES = 10,
    TYPE_ASC = 11,
    TYPE_DES = 12,
    SOCKET_ASC = 13,
    SOCKET_DES = 14,
);

/// The pieces of equipment that the player owns, and the eight slots of the character that wear them.
///
/// A piece is in use in at most one place: a slot of the character, a boss doll, a soldier or the showcase.
/// Deleting a piece takes it out of all of them; putting it on takes it off a doll or a soldier. The stats of
/// the worn pieces are one stat source. The power of a single piece is kept once worked out, against the
/// player's stats at that time.
class EquipmentRules : public Rules {
public:
    using EquipmentList = std::vector<UserEquipmentInfo*>;

    using Rules::Rules;

    void OnRecordsReplaced() override;

    // Owning
    /// A new piece with its rolled sockets. Null when its key is already taken.
    UserEquipmentInfo* AddEquipment(int64_t itemId, int upgrade, LogSourceType source,
                                    bool isNewEvent = true);
    /// Takes in a piece that is ready, as one taken back from the exchange. One without a key, an item or an
    /// item row is ignored.
    void AddEquipment(const UserEquipmentInfo& piece, LogSourceType source);
    /// Ignores the lock: the callers that must respect it test it first.
    void RemoveEquipment(int64_t dbKey, LogSourceType source);

    bool HasEquipment(int64_t dbKey) const { return GetEquipment(dbKey) != nullptr; }
    /// Null for a piece that is not held.
    UserEquipmentInfo* GetEquipment(int64_t dbKey) const;
    UserEquipmentInfo* GetUserEquipmentInfo(int64_t dbKey) const { return GetEquipment(dbKey); }
    OrderedMap<int64_t, UserEquipmentInfo*> GetUserEquipmentMap() const;
    int GetTotalEquipmentCount() const;
    int GetMaxEquipmentCount() const;

    /// Each piece once for every entry of `types` that is its type. An empty filter takes all pieces but the
    /// server's boxes.
    EquipmentList GetUserEquipmentList(const std::vector<ItemType>& types = {}) const;
    /// What is in use anywhere: the slots, the boss dolls, the soldiers and the showcase.
    OrderedSet<int64_t> GetEquippedEquipmentAnyoneDBKeySet() const;
    bool IsEquipmentItemType(int64_t itemId) const;

    // The character's slots
    void EquipEquipment(int64_t dbKey);
    void UnequipEquipment(int64_t dbKey);
    void UnequipEquipment(ItemType type);
    UserEquipmentInfo* GetEquippedEquipmentInfo(ItemType type) const;
    bool IsEquippedEquipment(int64_t dbKey) const;

    // Stats
    /// The base stats of a piece at that upgrade, all of them; empty for an unknown item.
    OrderedMap<StatType, double> GetEquipmentStatValueById(int64_t itemId, int upgrade) const;
    static double GetEquipmentStatValue(int upgrade, double baseValue, double addValue);

    void UpdateEquipmentTotalStat();
    double GetEquipmentTotalStat(StatType type) const;

    /// Rebuilds every total that the piece counts for, wherever it is in use.
    void UpdateEquippedEquipmentStatValue(int64_t dbKey);

    /// The battle power of the player with this piece as the only equipment.
    double GetEquipPower(int64_t dbKey, int upgrade);
    void RemoveEquipmentPowerCache(int64_t dbKey);

    /// The highest upgrade reached by any piece of the item. It only grows, and outlives the pieces.
    void UpdateMaxEquipmentUpgradeValue(int64_t itemId, int level);

    // The training missions of +4 equipment
    bool CheckEquipmentUpgradeAllQuest(bool checkMissionType);
    bool CheckEquipmentUpgradeQuest(bool checkMissionType);
    /// Both checks, as they follow a change of the worn pieces.
    void CheckEquipmentUpgradeQuests();

    /// Pieces of `frontItemId` first, then by the keys in order, then the higher item id first.
    void SortEquipmentList(EquipmentList& list, int64_t frontItemId,
                           const std::vector<EquipmentSortOrderType>& keys) const;

private:
    // Where a snapshot differs.
    bool KeepsPiecePower() const { return !services.IsSnapshot(); }
    bool ChecksSingleUpgradeQuest() const { return !services.IsSnapshot(); }
    bool CountsForNewUserEvent() const { return !services.IsSnapshot(); }
    bool TakesEveryHighTypeAsEquipment() const { return services.IsSnapshot(); }
    bool ListsEveryPiece() const { return services.IsSnapshot(); }

    const ItemInfoData* RowOf(int64_t dbKey) const;
    int RollSocketCount(int upgrade) const;
    void AnnounceNewPiece(const UserEquipmentInfo& piece) const;
    void TakeOffEverywhere(const UserEquipmentInfo& piece);
    const UserMissionInfo* TrainingMissionOfType(TrainingMissionType type, bool checkMissionType) const;
    int CompareBy(EquipmentSortOrderType key, const UserEquipmentInfo& a, const UserEquipmentInfo& b) const;
    const StatMap& EquipBaseStat();

    /// By key, then by upgrade.
    std::map<std::pair<int64_t, int>, double> equipFinalPowerCacheMap;
    std::optional<StatMap> equipBaseStat;
};

}  // namespace ember
