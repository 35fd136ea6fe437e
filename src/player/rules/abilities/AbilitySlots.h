#pragma once

#include <vector>

#include "player/records/StatRecords.h"
#include "session/save/LocalSaveDataType.h"
#include "tables/types/StatType.h"

namespace ember {

class PlayerServices;
struct AbilityStatInfoData;

using AbilitySlotList = std::vector<UserAbilityStatInfo>;

/// What the ability slots of the character and of the boss dolls have in common.
namespace AbilitySlots {

constexpr int LEGEND_GRADE = 5;
constexpr int MYTH_GRADE = 6;

/// Null for a slot that is empty or holds an unknown stat.
const AbilityStatInfoData* RowOf(const UserAbilityStatInfo& slot);

int CountLocked(const AbilitySlotList& slots);

/// The two stats that only a boss doll's locked entries bring.
bool IsBossDollBonusStat(StatType type);

/// True for an empty list.
bool AreAllLocked(const AbilitySlotList& slots);

/// Whether a reroll would lose a stat of legend grade or better.
bool HasUnlockedLegend(const AbilitySlotList& slots);

/// Marks `record`, which holds the slot. Locking uploads at once, so that a good roll is never lost.
void ToggleLock(UserAbilityStatInfo& slot, LocalSaveDataType record, PlayerServices& services);

/// Draws a stat into each unlocked slot: the type evenly, then the grade by weight. No type comes twice, nor
/// one that is locked or excluded. When the types run out, the remaining slots stay as they are.
void Reroll(AbilitySlotList& slots, std::vector<StatType> excluded);

}  // namespace AbilitySlots
}  // namespace ember
