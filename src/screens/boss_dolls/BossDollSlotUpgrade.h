#pragma once

#include "tables/types/BossDollType.h"

namespace ember {

struct PanelCallbacks;

// The popup in which a boss doll's further equipment slots are raised. It is defined beside its screen.

namespace BossDollScreens {

/// False while the game has no such popup.
bool HasBossDollSlotUpgradePopup();
/// Pushes `UIBossDollSlotUpgradePopup` and calls its `SetUI(type)`.
void OpenBossDollSlotUpgradePopup(BossDollType type, PanelCallbacks callbacks);

}  // namespace BossDollScreens
}  // namespace ember
