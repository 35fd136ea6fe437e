#pragma once

#include "player/services/PlayerServices.h"
#include "tables/shared/BuffType.h"

namespace ember {

namespace vantel {
enum class SeasonPassType;
}

/// The benefits of the player's VIP level and season passes, which their models hold. 0 without one.
class PassBuffServices : public FeatureServices {
public:
    static std::unique_ptr<PassBuffServices> MakeLive();

    /// The VIP model's `GetBuffValueByBuffType`.
    virtual float GetVipBuffValue(vantel::BuffType /*buff*/) const { return 0; }

    /// The buff's value in the season pass model's `GetSeasonPassCacheByType`.
    virtual float GetSeasonPassBuffValue(vantel::SeasonPassType /*pass*/, vantel::BuffType /*buff*/) const {
        return 0;
    }
};

}  // namespace ember
