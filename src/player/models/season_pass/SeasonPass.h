#pragma once

namespace ember::vantel {
enum class SeasonPassType;
}

namespace ember::Player::SeasonPass {

/// Whether the player holds the season pass of that type now.
bool HasSeasonPass(vantel::SeasonPassType type);

}  // namespace ember::Player::SeasonPass
