#include "player/PlayerState.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"

namespace ember {

AideRules& PlayerState::Aides() {
    return Rule<AideRules>();
}

bool AideRules::GetArtifactStatData(int64_t, int, int, std::vector<StatData>&, std::vector<StatData>&) const {
    return false;
}

void AideRules::UpdateAideAndArtifactStat() {}

MonsterRelationshipRules& PlayerState::MonsterRelationships() {
    return Rule<MonsterRelationshipRules>();
}

void MonsterRelationshipRules::UpdateMonsterRelationshipStat() {}

PhantomRules& PlayerState::Phantoms() {
    return Rule<PhantomRules>();
}

void PhantomRules::UpdateActivatedPhantomList() {}

void PhantomRules::UpdatePhantomStat() {}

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

}  // namespace ember
