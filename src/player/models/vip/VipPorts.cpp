#include "player/models/vip/Vip.h"
#include "player/ports/CharacterModels.h"
#include "player/ports/RewardModels.h"
#include "tables/ports/PassIcons.h"

// Where the rewards, the item slots and the stat rules reach the VIP model.

namespace ember {

void RewardModels::SetVipLevel(int level) {
    Player::Vip::SetVipLevel(level);
}

int RewardModels::GetVipLevel() {
    return Player::Vip::Level();
}

std::string GetVipSpriteByLevel(int level) {
    return Player::Vip::GetVipSpriteByLevel(level);
}

double CharacterModels::GetVipBuffValue(StatType type) {
    return Player::Vip::GetBuffValueByStatType(type);
}

}  // namespace ember
