#pragma once

// Where the VIP model and other screens open the VIP's screens. Each does nothing when its screen cannot be
// had.

namespace ember::VipScreens {

/// The purchase of the next VIP level.
void OpenVipPurchasePopup();
/// The VIP daily reward of the player's own level.
void OpenVipRewardReceivePopup();

}  // namespace ember::VipScreens
