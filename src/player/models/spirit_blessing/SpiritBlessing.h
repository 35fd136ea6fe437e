#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace ember::Player {

/// When the spirit blessing, the invitation to allow tracking, may be offered: after the tutorial, after
/// loading and after an ad. It keeps nothing; the consent comes from the ads service and the rest from the
/// user state.
class SpiritBlessing {
public:
    /// The consent of a player who was not asked yet.
    static constexpr int NOT_ASKED = 0;

    /// Shows the invitation while its content is open; true when it did.
    static bool ShowSpiritBlessingUI(bool isReOpen, std::function<void()> callBack);

    static void TutorialOpenSpiritBlessingUI(std::function<void()> callBack);
    static void LoadingEndOpenSpiritBlessingUI(std::function<void()> callBack);
    /// Also offers it again to a player who has not taken the reward, once enough time has passed.
    static void ADOpenSpiritBlessingUI(std::function<void()> callBack);

    /// Waits, with the input locked, until the install attribution is ready, then calls.
    static Task<> InitCheck(std::function<void()> callBack);
};

}  // namespace ember::Player
