#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "player/rules/Rules.h"

namespace ember {

/// The invitation to allow tracking, and its reward. The backend grants the reward by mail; here it is only
/// announced. Also the training screens' way to the special mission and starter package offers.
class SpiritBlessingRules : public Rules {
public:
    using Rules::Rules;

    /// Times the invitations, and reports a choice that the player made in the system settings last time.
    void InitSpiritBlessing();

    Routine ShowSpiritBlessingTutorialEndPopupRoutine();
    Routine ShowSpiritBlessingPopupRoutine();

    /// Watches the consent once the player has answered the invitation, while nothing is decided yet.
    void GetSpiritBlessingReward();
    Routine SpiritBlessingRewardRoutine();
    Task<> GetReward();
    void RunNotApproval();
    Task<> NotApproval();

    void TutorialOpenSpiritBlessingUI(std::function<void()> callBack);
    void LoadingEndOpenSpiritBlessingUI(std::function<void()> callBack);
    void ADOpenSpiritBlessingUI(std::function<void()> callBack);

    void CreateSpecialMission();
    void ShowSpeicalMissionPopUp();
    void CreateStarterPackage();

    /// The player chose to open the system settings from the invitation.
    bool GetAttVisit() const;
    void SetAttVisit(bool pState);
    bool GetAttApply() const;

    /// The running training mission comes after the one that the invitation waits for.
    bool SpiritBlessingTutorialClearOpen() const;
};

}  // namespace ember
