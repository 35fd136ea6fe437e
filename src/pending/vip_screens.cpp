/*
 * Both VIP popup calls return at once and open nothing.
 */
#include "screens/vip/VipScreens.h"

namespace ember::VipScreens {

void OpenVipPurchasePopup() {}

void OpenVipRewardReceivePopup() {}

}  // namespace ember::VipScreens
