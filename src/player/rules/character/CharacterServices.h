#pragma once

#include "player/services/PlayerServices.h"
#include "tables/types/PromotionType.h"

namespace ember {

/// The models that follow the character's level, or have a say in its look.
class CharacterServices : public FeatureServices {
public:
    static std::unique_ptr<CharacterServices> MakeLive();

    /// Starts the discount on removing ads, if it is due.
    virtual void CreateAdRemoveEvent() {}
    virtual void CreateNewUserGuideEvent() {}

    /// A snapshot knows of none, and so wears no look beyond its class.
    virtual bool IsSpecialAppearance(PromotionType /*type*/) const { return false; }
};

}  // namespace ember
