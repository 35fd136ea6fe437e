#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/graphics/Sprite.h"
#include "player/services/PlayerServices.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/DemonTownBuildingType.h"

namespace ember {

/// One content of a popup request. Only an event has a banner and a name; a fixed content shows its row.
struct ContensOpenData {
    ember::ContentsOpenType ContentsOpenType{};
    Sprite ContentsBanner;
    std::string ContentsName;
};

/// What the models know of a demon town building.
struct DemonTownBuildingState {
    bool isService = false;
    int level = 0;
    bool meetsFirstUpgrade = false;  // The condition of its first upgrade is met.
};

/// The contents-open model, which queues and shows the popups, and what the popups read of other models. A
/// snapshot and a test show nothing, and know no event, hot time or building.
class ContentsPopupServices : public FeatureServices {
public:
    static std::unique_ptr<ContentsPopupServices> MakeLive();

    /// `ContentsOpen.Init`, which also listens for stage clears, level ups and VIP levels.
    virtual void Init() {}

    /// Drops the types that were shown before and waits until the screen is free, or topped by a window.
    virtual void ShowContentsPopupIfNotExist(std::vector<ContensOpenData> /*popups*/, bool /*isWindow*/) {}

    /// The same, without waiting.
    virtual void ShowContentsPopup(std::vector<ContensOpenData> /*popups*/) {}

    virtual void ShowSummonEventContentsPopup() {}
    virtual void ShowRankingEventContentsPopup() {}
    virtual void ShowWorldBattleFieldContentsPopup() {}
    virtual void ShowLuckyPigContentsPopup() {}
    virtual void ShowFishingEventContentsPopup(int /*eventId*/) {}

    /// The hot time's use against its limit, once its status is known.
    virtual bool HasHotTimeLeft() const { return false; }

    virtual bool IsWorldBattleFieldCalculating() const { return false; }
    virtual std::optional<int> WorldBattleFieldGroupId() const { return std::nullopt; }
    virtual std::optional<DateTime> WorldBattleFieldOpenTime() const { return std::nullopt; }

    virtual bool IsLuckyPigActive() const { return false; }

    /// The running fishing event.
    virtual std::optional<int> FishingEventId() const { return std::nullopt; }

    virtual DemonTownBuildingState DemonTownBuilding(DemonTownBuildingType /*type*/) const { return {}; }
};

}  // namespace ember
