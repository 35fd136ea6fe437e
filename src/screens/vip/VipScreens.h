#pragma once

// Where other screens open the VIP's screens.

namespace ember::VipScreens {

/// The VIP purchase, for a player without a VIP level.
void OpenVipPurchasePopup();
/// The VIP daily reward.
void OpenVipRewardReceivePopup();

}  // namespace ember::VipScreens
