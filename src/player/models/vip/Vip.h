#pragma once

#include <string>

namespace ember::Player::Vip {

/// Whether the player holds any VIP level.
bool HasAnyVip();
/// The sprite of the player's VIP level, in the public atlas.
std::string GetVipSprite();

}  // namespace ember::Player::Vip
