/*
 * Presents a player without VIP: level 0, no sprite name, and a daily reward that stays
 * unavailable whatever the setter is given.
 */
#include "player/models/vip/Vip.h"

namespace ember::Player::Vip {

bool HasAnyVip() {
    return false;
}

std::string GetVipSprite() {
    return {};
}

void SetCanReceiveDailyReward(bool) {}

bool CanReceiveDailyReward() {
    return false;
}

int Level() {
    return 0;
}

}  // namespace ember::Player::Vip
