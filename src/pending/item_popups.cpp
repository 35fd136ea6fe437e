#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardScreens::OpenRandomBoxInfo(int64_t) {}

void RewardScreens::OpenEquipmentInfo(int64_t, int) {}

void RewardScreens::OpenOwnedEquipmentInfo(int64_t, int, std::vector<int64_t>, std::function<void()>) {}

}  // namespace ember
