/*
 * Finds the stat for an effect by turning the effect into its name and parsing that name as a
 * stat, so renaming a value in just one enum breaks the pair.
 */
#include "tables/shared/SoulEffectStats.h"

#include <stdexcept>

#include "engine/base/Format.h"

namespace ember::vantel {

std::optional<StatType> StatOfEffect(SoulEffectType effect) {
    if (effect == SoulEffectType::Undefined) {
        return std::nullopt;
    }
    return TryParseEnum<StatType>(EnumName(effect));
}

StatType RequiredStatOfEffect(SoulEffectType effect) {
    if (const std::optional<StatType> stat = StatOfEffect(effect)) {
        return *stat;
    }
    throw std::invalid_argument(Format("The effect {0} raises no stat", EnumName(effect)));
}

}  // namespace ember::vantel
