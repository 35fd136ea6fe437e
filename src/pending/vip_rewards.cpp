/*
 * Keeps no VIP level: the setter drops its value, the getter reads 0, and the sprite name is empty
 * for every level.
 */
#include "player/ports/RewardModels.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/ports/PassIcons.h"

namespace ember {

void RewardModels::SetVipLevel(int) {}

int RewardModels::GetVipLevel() {
    return 0;
}

void RewardScreens::OpenVipInfo(int) {}

std::string GetVipSpriteByLevel(int) {
    return {};
}

}  // namespace ember
