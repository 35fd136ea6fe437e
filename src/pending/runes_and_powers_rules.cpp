/*
 * Gives access to the special relic rules, whose stat update changes nothing and whose result list
 * is empty.
 */
#include "player/PlayerState.h"
#include "player/rules/relics/SpecialRelicRules.h"

namespace ember {

SpecialRelicRules& PlayerState::SpecialRelics() {
    return Rule<SpecialRelicRules>();
}

void SpecialRelicRules::UpdateSpecialRelicStat() {}

// The list is empty whatever number is asked for, so its size must be checked and not assumed to
// match the argument.
std::vector<int> SpecialRelicRules::MakeSpecialRelicResultList(int) {
    return {};
}

}  // namespace ember
