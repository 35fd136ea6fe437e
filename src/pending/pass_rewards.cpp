/*
 * Leaves the season and mission passes without refresh or info popup, and returns a
 * default-constructed sprite name for every pass id, so callers must cope with an empty name.
 */
#include "player/ports/RewardModels.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/ports/PassIcons.h"

namespace ember {

void RewardModels::RefreshSeasonPass() {}

void RewardModels::RefreshMissionPass() {}

void RewardScreens::OpenSeasonPassInfo(int) {}

void RewardScreens::OpenMissionPassInfo(int) {}

std::string GetSeasonPassIconSprite(int) {
    return {};
}

std::string GetMissionPassIconSprite(int) {
    return {};
}

}  // namespace ember
