/*
 * Gives PlayerState its accessors for the soldier and soul stone rules. No equipment id counts as
 * equipped, and the stat updates and the opening of new soldiers change nothing.
 */
#include "player/PlayerState.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"

namespace ember {

SoldierRules& PlayerState::Soldiers() {
    return Rule<SoldierRules>();
}

bool SoldierRules::IsEquippedSolderEquipment(int64_t) const {
    return false;
}

void SoldierRules::UpdateSoldierTotalStat() {}

SoulStoneRules& PlayerState::SoulStones() {
    return Rule<SoulStoneRules>();
}

void SoulStoneRules::UpdateSoldierTraitStat() {}

void SoldierRules::OpenNewSoldier() {}


}  // namespace ember
