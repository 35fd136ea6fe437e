#pragma once

#include <span>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/types/RuneEquipType.h"
#include "tables/types/RuneType.h"

namespace ember {

struct UserRuneInfo;

/// The seven slots in which runes are worn, the locks on runes, and the lists of owned runes.
///
/// A worn rune is never replaced: equipping into a type whose slots are all taken is refused.
class RuneEquipmentRules : public Rules {
public:
    using Rules::Rules;

    static constexpr RuneEquipType EarringEquipTypes[] = {RuneEquipType::EAR_RING_1,
                                                          RuneEquipType::EAR_RING_2};
    static constexpr RuneEquipType RingEquipTypes[] = {RuneEquipType::RING_1, RuneEquipType::RING_2,
                                                       RuneEquipType::RING_3, RuneEquipType::RING_4};
    static constexpr RuneEquipType NecklaceEquipTypes[] = {RuneEquipType::NECKLACE};

    /// The slots of a type, in the order in which they are filled; none for any other type.
    static std::span<const RuneEquipType> GetAvailableRuneEquipType(RuneType type);

    // Slots
    bool EquipRune(int64_t dbKey);
    bool UnEquipRune(int64_t dbKey);
    bool IsEquippedRune(int64_t dbKey) const;
    OrderedMap<RuneEquipType, int64_t> GetEquippedRuneMap() const;

    // Locks
    void LockUserRune(int64_t dbKey, bool lockRune);
    bool IsRuneLocked(int64_t dbKey) const;

    /// Takes the rune off first, when it is worn.
    bool RemoveRune(int64_t dbKey);

    // Lists. The pointers hold until a rune is added or removed.
    int GetTotalRuneCount() const;

    /// By type, grade from the highest, rune id from the highest, then upgrade from the highest. `NONE` lists
    /// all.
    std::vector<UserRuneInfo*> GetUserRuneList(RuneType type) const;

    // The red dot of new runes
    void ShowOffRuneReddotAll();
    void ShowOffRuneReddot(UserRuneInfo* userData);

private:
    // Where a snapshot differs.
    bool ReportsEquippedRunes() const { return !services.IsSnapshot(); }
    bool CountsForNewUserEvent() const { return !services.IsSnapshot(); }

    bool IsFreeSlot(RuneEquipType slot) const;
    void CountEquip(int grade);
};

}  // namespace ember
