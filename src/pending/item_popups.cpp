/*
 * Takes an item id for the random box info and opens nothing for it.
 */
#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardScreens::OpenRandomBoxInfo(int64_t) {}

}  // namespace ember
