/*
 * Hands a friend code from the session port to the player's account rules.
 */
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "session/ports/FriendCode.h"

namespace ember {

void SetFriendCode(std::optional<std::string> code) {
    UserInfoManager::Instance().Account().SetFriendCode(std::move(code));
}

}  // namespace ember
