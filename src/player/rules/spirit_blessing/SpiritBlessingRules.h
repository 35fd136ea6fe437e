#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The invitation to allow tracking, and its reward.
class SpiritBlessingRules : public Rules {
public:
    using Rules::Rules;

    void InitSpiritBlessing();

    /// The player chose to open the system settings from the invitation.
    bool GetAttVisit() const;
    void SetAttVisit(bool pState);
    bool GetAttApply() const;

    /// The running training mission comes after the one that the invitation waits for.
    bool SpiritBlessingTutorialClearOpen() const;
};

}  // namespace ember
