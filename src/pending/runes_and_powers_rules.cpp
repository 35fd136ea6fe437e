#include "player/PlayerState.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/relics/SpecialRelicRules.h"

namespace ember {

RelicRules& PlayerState::Relics() {
    return Rule<RelicRules>();
}

void RelicRules::UpdateRelicStat() {}

SpecialRelicRules& PlayerState::SpecialRelics() {
    return Rule<SpecialRelicRules>();
}

void SpecialRelicRules::UpdateSpecialRelicStat() {}

std::vector<int> SpecialRelicRules::MakeSpecialRelicResultList(int) {
    return {};
}

}  // namespace ember
