#pragma once

#include <functional>

#include "tables/types/GachaType.h"

// The screens of other features that the store opens.

namespace ember {

/// Pushes the `UITrainingMissionInfoPanel` on its first or second tutorial reward; `onClose` runs when it
/// closes.
void OpenTutorialRewardPanel(bool isReward2, std::function<void()> onClose);

/// Pushes the `UIRuneInfoPanel` and starts its compose-all, for a player whose rune storage is full.
void OfferRuneComposeAll();

/// Pushes the `UICommonInfoPopup` with the chances of the summon's levels (`SetGachaLevelUI`).
void OpenGachaLevelInfo(GachaType type);

/// Pushes the `UIMailInfoPopup`.
void OpenMailPopup();
/// False while the game has no mail popup, so no button offers it.
bool HasMailPopup();

}  // namespace ember
