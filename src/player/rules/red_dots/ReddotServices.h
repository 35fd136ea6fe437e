#pragma once

#include <optional>
#include <vector>

#include "engine/base/Decimal.h"
#include "player/services/PlayerServices.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/PromotionType.h"

namespace ember {

/// The next step of a demon deal, wing or ego, as its model holds it.
struct DemonUpgradeStep {
    int64_t id = 0;
    int64_t costId = 0;
    Decimal costAmount;
    /// The growth lies past the last step of its grade: nothing is left to pay.
    bool isComplete = false;
};

/// What the red dots read of the player models and of screens that keep their own markers. A snapshot and
/// a test have none of them, so every such dot is off.
class ReddotServices : public FeatureServices {
public:
    static std::unique_ptr<ReddotServices> MakeLive();

    virtual std::vector<PromotionType> SpecialAppearanceTypes() const { return {}; }
    virtual bool CanUpgradeSpecialAppearance() const { return false; }

    // Markers of screens
    virtual bool HasGuild() const { return false; }
    virtual bool IsGuildRaidRedDot() const { return false; }
    virtual bool HasCovenant() const { return false; }
    virtual bool IsCovenantMaxReward() const { return false; }

    /// Empty until the battle field's status is known.
    virtual std::optional<int> BattleFieldLeftCount() const { return std::nullopt; }

    virtual std::optional<DemonUpgradeStep> DemonDealStep() const { return std::nullopt; }
    virtual std::optional<DemonUpgradeStep> DemonWingStep() const { return std::nullopt; }
    virtual std::optional<DemonUpgradeStep> DemonEgoStep() const { return std::nullopt; }

    /// The soul dungeon is known, as is the demon deal, and a free or ad play is left today.
    virtual bool HasSoulDungeonPlay() const { return false; }
    virtual bool HasNewOrb() const { return false; }
    virtual bool HasEgoDungeonReward() const { return false; }
    virtual bool CanUpgradeDemonTownBuilding() const { return false; }
    virtual bool HasNewBeastDemon() const { return false; }
    virtual bool CanEnrollBeastDemonCollection() const { return false; }
    virtual bool HasReplaceableBeastDemon() const { return false; }
    virtual bool HasNewUserGuideEventReward() const { return false; }

    /// The contents-open model's `GetContentsRedDotState`.
    virtual bool GetContentsRedDotState(ContentsOpenType /*type*/) const { return false; }
};

}  // namespace ember
