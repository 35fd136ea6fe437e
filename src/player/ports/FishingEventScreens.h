#pragma once

#include <functional>
#include <string>

/// What the fishing event's model asks of its screens. Each does nothing when its screen cannot be had.
namespace ember::FishingEventScreens {

/// The HUD's fishing event icon, shown or hidden.
void SetActiveIcon(bool active);
/// `UICostConfirmOkPopup`, pushed with the message and price; its button runs `onConfirm` and leaves it open.
void OpenPassCostPopup(const std::string& message, int itemId, int amount, std::function<void()> onConfirm);
/// Closes that popup when it is open.
void ClosePassCostPopup();

}  // namespace ember::FishingEventScreens
