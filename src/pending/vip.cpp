#include "player/models/vip/Vip.h"

namespace ember::Player::Vip {

bool HasAnyVip() {
    return false;
}

std::string GetVipSprite() {
    return {};
}

}  // namespace ember::Player::Vip
