#include "player/models/vip/Vip.h"

namespace ember::Player::Vip {

bool HasAnyVip() {
    return false;
}

std::string GetVipSprite() {
    return {};
}

void SetCanReceiveDailyReward(bool) {}

}  // namespace ember::Player::Vip
