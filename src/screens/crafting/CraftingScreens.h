#pragma once

#include <cstdint>
#include <functional>

// The crafting popup of a piece of equipment, which the equipment popup opens.

namespace ember::CraftingScreens {

/// Pushes the `UICraftingEquipmentPopup` on the piece; `onClose` runs when it closes.
void OpenCraftingPopup(int64_t dbKey, std::function<void()> onClose);
/// False while the game has no crafting popup, so no button offers it.
bool HasCraftingPopup();

}  // namespace ember::CraftingScreens
