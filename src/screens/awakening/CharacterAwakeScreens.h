#pragma once

#include "tables/types/PromotionType.h"

namespace ember {

struct PanelCallbacks;

// The panel in which a promotion type is awakened. It is defined beside its screen.

namespace CharacterAwakeScreens {

/// False while the game has no such panel.
bool HasCharacterAwakePanel();
/// Pushes `UICharacterAwakePanel` with the callbacks and calls its `SetUI(type)`.
void ShowCharacterAwakePanel(PromotionType type, PanelCallbacks callbacks);

}  // namespace CharacterAwakeScreens
}  // namespace ember
