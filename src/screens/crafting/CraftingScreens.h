#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The crafting popup of a piece of equipment, which the equipment popup opens.

namespace ember {
struct UserEquipmentInfo;
}  // namespace ember

namespace ember::CraftingScreens {

/// Pushes the `UICraftingEquipmentPopup` on the piece; `onClose` runs when it closes.
void OpenCraftingPopup(int64_t dbKey, std::function<void()> onClose);
/// False while the game has no crafting popup, so no button offers it.
bool HasCraftingPopup();
/// Pushes the `UICraftAllPopup`, which makes every piece of equipment that the materials allow.
void OpenCraftAllPopup(std::function<void()> onClose);
/// Pushes the `UICraftingItemExchangePopup`, which sells the pieces at their best crafted price for gold.
void OpenCraftingItemExchangePopup(const std::vector<int64_t>& dbKeys, std::function<void()> onClose);
/// The pieces that the crafting popup's arrows step through, in the order the opener shows them, for the
/// screen that the opener opens with them. Gives back the pieces handed before, which the opener hands back
/// with `HandBackCraftingBrowseList` once that screen closes: a later screen that hands none browses none.
std::vector<int64_t> SetCraftingBrowseList(const std::vector<UserEquipmentInfo*>& list);
void HandBackCraftingBrowseList(const std::vector<int64_t>& earlier);

}  // namespace ember::CraftingScreens
