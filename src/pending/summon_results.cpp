/*
 * Both screen calls return at once without showing anything, and the results callback is dropped
 * uncalled.
 */
#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardScreens::ShowSummonResults(SummonType, int64_t, std::vector<SummonData>, std::function<void()>) {}

void RewardScreens::OpenOfflineReward(int, int64_t, std::vector<DropItemData>) {}

}  // namespace ember
