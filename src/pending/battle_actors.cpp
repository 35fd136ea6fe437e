/*
 * Hands out the shared UserInfoManager instance by reference, not a copy.
 */
#include "battle/actors/GamePlayerUser.h"
#include "player/UserInfoManager.h"

namespace ember {

ember::PlayerState& GamePlayerUser::Snapshot() const {
    return UserInfoManager::Instance();
}

}  // namespace ember
