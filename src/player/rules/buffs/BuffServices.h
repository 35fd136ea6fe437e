#pragma once

#include "player/services/PlayerServices.h"
#include "tables/types/StatType.h"

namespace ember {

/// What the buffs need to know of the account. A snapshot has no VIP level, and is never new.
class BuffServices : public FeatureServices {
public:
    static std::unique_ptr<BuffServices> MakeLive();

    /// What the VIP level adds to a stat, as a fraction.
    virtual double GetVipBuffValue(StatType /*type*/) const { return 0; }

    virtual DateTime CharacterCreatedTime() const { return {}; }
};

}  // namespace ember
