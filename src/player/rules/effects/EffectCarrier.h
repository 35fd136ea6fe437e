#pragma once

#include <string_view>

#include "tables/types/EffectType.h"

namespace ember {

/// The fighter that an effect lands on, in a fight between players.
class EffectCarrier {
public:
    virtual bool IsEnemy() const = 0;

    /// Plays the named visual effect on the fighter, and shows the icon of `type` above it.
    virtual void ShowBuffIcon(EffectType type, std::string_view baseFxName) = 0;

protected:
    ~EffectCarrier() = default;
};

}  // namespace ember
