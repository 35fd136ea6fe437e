#include "player/PlayerState.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/relics/SpecialRelicRules.h"

namespace ember {

MystericPowerRules& PlayerState::MystericPowers() {
    return Rule<MystericPowerRules>();
}

void MystericPowerRules::UpdateMystericPowerStat() {}

RelicRules& PlayerState::Relics() {
    return Rule<RelicRules>();
}

void RelicRules::UpdateRelicStat() {}

SpecialRelicRules& PlayerState::SpecialRelics() {
    return Rule<SpecialRelicRules>();
}

void SpecialRelicRules::UpdateSpecialRelicStat() {}

void MystericPowerRules::AddMystericPowerOpenRewardTrigger() {}

std::vector<int> SpecialRelicRules::MakeSpecialRelicResultList(int) {
    return {};
}

}  // namespace ember
