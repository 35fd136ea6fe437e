#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardScreens::ShowResultGrid(const ResultGrid&) {}

}  // namespace ember
