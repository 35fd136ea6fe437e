#include "battle/actors/GamePlayerUser.h"
#include "player/UserInfoManager.h"

namespace ember {

ember::PlayerState& GamePlayerUser::Snapshot() const {
    return UserInfoManager::Instance();
}

void GamePlayerUser::ShowBuffIcon(EffectType, std::string_view) {}

}  // namespace ember
