#pragma once

#include <string>

namespace ember::Player::Vip {

/// Whether the player holds any VIP level.
bool HasAnyVip();
/// The sprite of the player's VIP level, in the public atlas.
std::string GetVipSprite();
/// The VIP daily reward waits; the season pass answers carry the flag.
void SetCanReceiveDailyReward(bool value);

}  // namespace ember::Player::Vip
