#include "player/ports/RewardModels.h"
#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardModels::RefreshSeasonPass() {}

void RewardModels::RefreshMissionPass() {}

void RewardScreens::OpenSeasonPassInfo(int) {}

void RewardScreens::OpenMissionPassInfo(int) {}

}  // namespace ember
