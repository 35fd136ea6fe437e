#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardScreens::OpenRandomBoxInfo(int64_t) {}

void RewardScreens::OpenEquipmentInfo(int64_t, int) {}

}  // namespace ember
