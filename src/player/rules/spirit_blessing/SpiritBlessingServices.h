#pragma once

#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "player/ports/SpiritBlessing.h"
#include "player/services/PlayerServices.h"

namespace ember {

/// The invitation's routines, and what they ask of the ads service, the backend and the models. A snapshot
/// and a test run no routine and reach nobody: tracking is restricted for them.
class SpiritBlessingServices : public FeatureServices {
public:
    static constexpr int RESTRICTED = 1;

    enum class RoutineKind {
        TUTORIAL_END_POPUP,
        POPUP,
        REWARD
    };

    static std::unique_ptr<SpiritBlessingServices> MakeLive();

    /// Stops the routine of that kind that runs, and runs this one in its place.
    virtual void RestartRoutine(RoutineKind /*kind*/, Routine /*routine*/) {}

    virtual int GetATTState() const { return RESTRICTED; }
    virtual bool IsTrainingRunning() const { return false; }
    virtual Task<std::optional<RespenseAppTrackingIsRewardDto>> RequestAppTrackingApproval(bool approval);
    virtual void InitCheck(std::function<void()> then) { then(); }

    virtual void TutorialOpenSpiritBlessingUI(std::function<void()> /*callBack*/) {}
    virtual void LoadingEndOpenSpiritBlessingUI(std::function<void()> /*callBack*/) {}
    virtual void ADOpenSpiritBlessingUI(std::function<void()> /*callBack*/) {}

    virtual void CreateSpecialMission() {}
    virtual void ShowSpeicalMissionPopUp() {}
    virtual void CreateStarterPackage() {}
};

}  // namespace ember
