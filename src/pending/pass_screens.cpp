/*
 * Ignores requests for pass info, pass details and the season red dot. The pass caches arrive as
 * shared pointers by value, and that share is given up on return.
 */
#include "player/ports/PassScreens.h"
#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardScreens::OpenSeasonPassInfo(int) {}

void RewardScreens::OpenMissionPassInfo(int) {}

void PassScreens::OpenMissionPassDetail(std::shared_ptr<Player::MissionPassCache>) {}

void PassScreens::OpenSeasonPassDetail(std::shared_ptr<Player::SeasonPassCache>) {}

void PassScreens::RefreshSeasonPassRedDot() {}

}  // namespace ember
