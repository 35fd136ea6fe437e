#pragma once

#include "player/ports/FeatureModels.h"
#include "player/services/PlayerServices.h"

namespace ember {

/// The clock, the timers and the models, as the start of play and the passing of time need them.
class LifeCycleServices : public FeatureServices {
public:
    static std::unique_ptr<LifeCycleServices> MakeLive();

    /// Has the server's clock call the `CalendarRules` from now on.
    virtual void StartClock() {}

    /// Starts the routines of the `TimerRules` anew.
    virtual void StartTimers() {}

    /// Stops them, as play ends.
    virtual void StopTimers() {}

    /// Without a preset, the saved tabs hold.
    virtual std::optional<PresetTabs> EquippedPresetTabs() const { return std::nullopt; }

    virtual void InitSpeicalMission() {}
    virtual void InitLuckyPig() {}
    virtual void InitStarterPackage() {}
    virtual void InitAdRemovePackage() {}
    virtual void InitNewUserGuideEvent() {}
    /// The time attack's HUD icon, once its missions are listed.
    virtual void InitTimeAttackIcon() {}
    virtual void InitMissionPassMission() {}
    /// Reads the season passes again, with the day's pass and VIP rewards.
    virtual void RefreshSeasonPass() {}
    virtual void OpenLuckyPig() {}
    virtual void CheckInstantPackageIcon() {}
};

}  // namespace ember
