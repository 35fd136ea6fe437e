/*
 * Answers the chat block rules from the running game: the character id from the session, the name
 * from the player's account, and the limit from the common game settings.
 */
#include "player/rules/chat/ChatBlockServices.h"

#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "session/QXVantelManager.h"
#include "session/chat/Community.h"

namespace ember {
namespace {

class LiveChatBlockServices final : public ChatBlockServices {
public:
    int OwnCharacterId() const override {
        const QXVantelManager* session = QXVantelManager::Find();
        // Without a session the id is 0, and without a player the name below is empty, so neither
        // call needs a signed-in user.
        return session ? session->CharacterId() : 0;
    }

    std::string OwnUserName() const override {
        UserInfoManager* player = UserInfoManager::Find();
        return player ? player->Account().GetUserName() : std::string();
    }

    int MaxChatBlockSlotAmount() const override { return CommonGame::MAX_CHAT_BLOCK_SLOT_AMOUNT(); }
};

}  // namespace

std::unique_ptr<ChatBlockServices> ChatBlockServices::MakeLive() {
    return std::make_unique<LiveChatBlockServices>();
}

}  // namespace ember
