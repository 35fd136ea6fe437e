/*
 * Forwards the server's lock row to the current player's content rules, which hold the switches.
 */
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "session/ports/ContentsLock.h"

namespace ember {

void SetContentsLockData(const vantel::ContentsLock& contentsLock) {
    UserInfoManager::Instance().Contents().SetContentsLockData(contentsLock);
}

}  // namespace ember
