#include "player/PlayerState.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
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

void SoldierRules::OpenNewSoldier() {}

void AideRules::InitAideData() {}

void AideRules::InitEquippedArtifactMap() {}

ArtifactRules& PlayerState::Artifacts() {
    return Rule<ArtifactRules>();
}

std::optional<SummonData> ArtifactRules::UseGachaArtifactBox(int64_t) {
    return std::nullopt;
}

bool PotionRules::HasPotionGroup(int) const {
    return false;
}

bool PotionRules::IsMaxPotionUpgradeLevel(int) const {
    return false;
}

void PotionRules::AddPotionData(int) {}

}  // namespace ember
