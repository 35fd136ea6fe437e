#pragma once

#include <string>

namespace ember::Player::Vip {

/// Whether the player holds any VIP level.
bool HasAnyVip();
/// The sprite of the player's VIP level, in the public atlas.
std::string GetVipSprite();
/// The VIP daily reward waits; the season pass answers carry the flag.
void SetCanReceiveDailyReward(bool value);
/// Whether the VIP daily reward waits.
bool CanReceiveDailyReward();
/// The player's VIP level; 0 for none.
int Level();

}  // namespace ember::Player::Vip
