/*
 * Answers that no season pass is held, for every pass type alike.
 */
#include "player/models/season_pass/SeasonPass.h"

namespace ember::Player::SeasonPass {

bool HasSeasonPass(vantel::SeasonPassType) {
    return false;
}

}  // namespace ember::Player::SeasonPass
