#pragma once

#include "player/services/PlayerServices.h"

namespace ember {

/// What the opening of contents needs of models and screens.
class ContentServices : public FeatureServices {
public:
    static constexpr int NO_SEASON = -1;

    static std::unique_ptr<ContentServices> MakeLive();

    virtual int WorldInvadeSeasonId() const { return NO_SEASON; }

    /// Tells the player that a content is for VIPs, with a way to become one.
    virtual void OfferVip() {}
};

}  // namespace ember
