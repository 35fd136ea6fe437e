/*
 * Pushes the two VIP popups onto the panel stack for callers elsewhere; the free function forwards
 * to VipScreens, while a request for one level's information is handed to Player::Vip.
 */
#include "screens/vip/VipScreens.h"

#include "player/models/vip/Vip.h"
#include "player/ports/StoreScreens.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/vip/UIVipPurchasePopup.h"
#include "screens/vip/UIVipRewardReceivePopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void VipScreens::OpenVipPurchasePopup() {
    PushPanel<UIVipPurchasePopup>();
}

void VipScreens::OpenVipRewardReceivePopup() {
    PushPanel<UIVipRewardReceivePopup>();
}

void OpenVipPurchasePopup() {
    VipScreens::OpenVipPurchasePopup();
}

void RewardScreens::OpenVipInfo(int level) {
    Player::Vip::OnClickInfoByLevel(level);
}

}  // namespace ember
