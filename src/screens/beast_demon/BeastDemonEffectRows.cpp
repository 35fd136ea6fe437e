/*
 * Pairs the effect values of two star grades into display rows, led by the effect types of `next`.
 */
#include "screens/beast_demon/BeastDemonEffectRows.h"

#include "player/models/beast_demon/BeastDemon.h"

namespace ember {

std::vector<EffectRow> BeastDemonEffectRows(const Player::BeastDemonUpgradeCache& current,
                                            const Player::BeastDemonUpgradeCache& next) {
    const std::vector<vantel::SoulEffectType>& types = next.EquipEffecttTypes();
    const std::vector<float>& values = current.EquipEffecttValues();
    const std::vector<float>& nextValues = next.EquipEffecttValues();
    std::vector<EffectRow> rows;
    for (size_t i = 0; i < types.size(); ++i) {
        // An effect that the effect table no longer has has no name to show.
        const auto* effect = Player::BeastDemon::BeastDemonEffectTypeMap->Find(types[i]);
        if (!effect) {
            continue;
        }
        // Values are matched by index alone, so both grades must list their effects in the same
        // order. With current values {5} and next values {8, 3}, the rows go from 5 to 8 and from
        // 0 to 3.
        const float value = i < values.size() ? values[i] : 0.0f;
        rows.push_back({.name = effect->Name,
                        .format = effect->Format,
                        .current = value,
                        .next = i < nextValues.size() ? nextValues[i] : value});
    }
    return rows;
}

}  // namespace ember
