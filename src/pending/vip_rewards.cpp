#include "player/ports/RewardModels.h"
#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardModels::SetVipLevel(int) {}

void RewardScreens::OpenVipInfo(int) {}

}  // namespace ember
