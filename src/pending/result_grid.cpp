/*
 * Takes the skill id and count lists by value and releases them without display.
 */
#include "screens/rewards/RewardScreens.h"

namespace ember {

void RewardScreens::ShowSkillResults(std::vector<int64_t>, std::vector<int>) {}

}  // namespace ember
