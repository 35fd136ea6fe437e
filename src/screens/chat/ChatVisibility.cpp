/*
 * Passes a chat line through the player's chat settings, the lock of the content it belongs to and
 * the tester filter in turn; the first that refuses hides it.
 */
#include "screens/chat/ChatVisibility.h"

#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatSettingGroupDto.h"
#include "player/rules/contents/ContentRules.h"
#include "session/QXVantelManager.h"

namespace ember {
namespace {

using vantel::ChatType;

bool IsTesterHiddenType(ChatType type) {
    return type == ChatType::ServerSystem || type == ChatType::WorldSystem || type == ChatType::GuildSystem ||
           type == ChatType::ShockTroopSystem;
}

}  // namespace

bool IsShownToPlayer(const vantel::ChatDto& line) {
    if (!ChatSettingGroupDto::IsChatActive(line) ||
        !ChatSettingGroupDto::Instance().IsChatTypeActive(line.chatType)) {
        return false;
    }
    // A line tied to no content skips the lock check, as there is nothing to open.
    const ContentsLockType content = line.ContentsLock();
    if (content != ContentsLockType::NONE &&
        !UserInfoManager::Instance().Contents().CheckContentsActivate(content, false)) {
        return false;
    }
    return !(QXVantelManager::Instance().IsTester() && IsTesterHiddenType(line.chatType));
}

}  // namespace ember
