#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/base/Enum.h"
#include "player/records/DollRecords.h"
#include "player/rules/Rules.h"
#include "tables/types/BossDollType.h"

namespace ember {

struct ItemInfoData;
struct UserEquipmentInfo;

namespace vantel {
struct BossDollEquipmentSlotOpenData;
struct BossDollEquipmentSlotUpgradeData;
}  // namespace vantel

/// The places where a piece of equipment can be in use. It is in one at most.
NAMED_ENUM(EquipmentContentsType,
    PLAYER = 0,
    BOSS_DOLL = 1,
    SOLDIER = 2,
    SHOWCASE = 3,
);

/// What the boss dolls wear, and the levels of their eight slots. A piece counts for the doll's stats only up
/// to one grade above its slot's level. Weapon, helmet and armour are at the top level from the start; the
/// five further slots have to be opened and raised, one doll after the other.
class BossDollEquipmentRules : public Rules {
public:
    static constexpr int64_t CLOSED_SLOT_LEVEL = -1;
    static constexpr int64_t MAX_SLOT_LEVEL = 5;

    using Rules::Rules;

    // Wearing
    /// Refuses a piece that is in use anywhere else. One too good for the slot is worn, but does not count.
    bool EquipBossDollEquipment(BossDollType type, int64_t dbKey);

    /// False when no boss doll wears the piece.
    bool UnEquipBossDollEquipment(int64_t dbKey);
    void UnEquipBossDollEquipment(BossDollType type, ItemType itemType);

    bool IsEquippedBossDollEquipment(int64_t dbKey) const;
    bool IsEquippedBossDollEquipment(BossDollType type, int64_t dbKey) const;

    /// An empty filter takes all.
    std::vector<int64_t> GetTotalBossDollEquipmentDBKeyList(
        const std::vector<BossDollType>& types = {}) const;
    bool IsEquippedAnyContents(int64_t dbKey, const std::vector<EquipmentContentsType>& places = {}) const;
    /// Whether a place ahead of `place`, in the order of the places, counts the piece: a save can give one
    /// piece to several places, and it counts in the first of them alone.
    bool IsCountedBefore(EquipmentContentsType place, int64_t dbKey) const;

    // Choosing
    using EquipmentList = std::vector<UserEquipmentInfo*>;

    /// The slot types that the dolls have now: the three basic ones, and the five further ones once the
    /// expansion is open.
    std::vector<ItemType> GetBossDollSlotTypes() const;
    /// What the doll may choose from for a filter, `SPECIAL` standing for the three basic types: the free
    /// pieces and its own, which come first. Nothing for a filter that names no slot.
    std::optional<EquipmentList> GetBossDollEquipmentList(BossDollType type, ItemType filter) const;
    /// Puts the best piece that counts into each slot, preferring those of `shown`, and takes off a piece too
    /// good for its slot. With `onlyEmptySlots` a filled slot is left as it is; a piece that a save left in a
    /// slot of another kind, or on another wearer too, is taken off all the same.
    void AutoEquipBossDoll(BossDollType type, const EquipmentList& shown, bool onlyEmptySlots);

    // Stats
    /// What any piece that is held would give at that upgrade, its sockets included.
    OrderedMap<StatType, double> GetEquipmentTotalStatMap(int64_t dbKey, int upgrade) const;
    /// Adds the pieces that are not in `counted` yet, and enters them there: a damaged save can hold one
    /// piece in several slots. A piece counts only in the slot of its kind, and not when the player wears it.
    void AddEquipmentStats(BossDollType type, const UserBossDollData& doll,
                           OrderedMap<StatType, double>& stats, std::unordered_set<int64_t>& counted) const;

    /// True when there was any. It leaves the rebuilding of the stats to the caller.
    bool TakeOffMissingEquipment(UserBossDollData& doll);

    // Opening slots
    int64_t GetBossDollSlotLevel(BossDollType type, ItemType itemType) const;
    void SetBossDollSlotLevel(BossDollType type, ItemType itemType, int64_t level);

    /// These open one slot, or every slot, whose conditions are met.
    void OpenBossDollSlot(BossDollType type, ItemType itemType, bool showNotice);
    void OpenBossDollSlot(bool showNotice);

    // Raising slots
    bool CanUseBossDollSlotUpgrade(BossDollType type, bool showNotice) const;

    /// The upgrade that is next in line, whose slot this opens if it can. Null when that slot stays closed,
    /// and when all are done.
    const vantel::BossDollEquipmentSlotUpgradeData* GetBossDollEquipmentSlotNowUpgradeData(BossDollType type,
                                                                                           bool& isMaxLevel);

    /// The failed tries at one level.
    int64_t GetBossDollSlotUpgradeTryCnt(BossDollType type, ItemType itemType, int64_t level) const;
    void SetBossDollSlotUpgradeTryCnt(BossDollType type, ItemType itemType, int64_t level, int64_t count);

    /// True once the player has seen the slot upgrade.
    bool GetSlotUpgradeBtnRedDotState() const;
    void SetSlotUpgradeBtnRedDotState(bool isSeen);

    /// Notes a slot's counts so far, once a second at most, and forgets notes that are over a week old.
    void AddBossDollSlotUpgradeLog(BossDollType type, ItemType itemType, int64_t tryCnt, int64_t successCnt,
                                   int64_t failCnt);

private:
    // Where a snapshot differs.
    bool EquipsFurtherSlots() const { return !services.IsSnapshot(); }

    bool IsInUseAt(EquipmentContentsType place, int64_t dbKey) const;
    bool IsCountedAt(EquipmentContentsType place, int64_t dbKey) const;
    /// Whether the piece is in the doll's slot of its kind and counts there.
    bool CountsOn(BossDollType type, const UserBossDollData& doll, int64_t dbKey) const;
    bool IsInUseElsewhere(BossDollType type, int64_t dbKey) const;
    bool HasSlotFor(ItemType itemType) const;
    bool CountsIn(const ItemInfoData& row, BossDollType type, ItemType slot) const;
    void TakeOffOutOfPlacePieces(BossDollType type);
    void AutoEquipSlot(BossDollType type, ItemType slot, const EquipmentList* shown, bool onlyEmptySlots);

    bool IsPreviousDollComplete(BossDollType type) const;
    bool IsStageMet(const vantel::BossDollEquipmentSlotOpenData& condition) const;
    bool IsSlotMet(const vantel::BossDollEquipmentSlotOpenData& condition) const;
    void ShowPreviousDollNotice(BossDollType type) const;
    void ShowStageNotice(BossDollType type) const;
};

}  // namespace ember
