#include "player/PlayerState.h"
#include "player/rules/potions/PotionRules.h"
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

PotionRules& PlayerState::Potions() {
    return Rule<PotionRules>();
}

void PotionRules::UpdatePotionStat() {}

void SoldierRules::OpenNewSoldier() {}

bool PotionRules::HasPotionGroup(int) const {
    return false;
}

bool PotionRules::IsMaxPotionUpgradeLevel(int) const {
    return false;
}

void PotionRules::AddPotionData(int) {}

}  // namespace ember
