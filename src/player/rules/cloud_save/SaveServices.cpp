/*
 * Connects saving to the backend session. The live services look the session manager up anew on
 * each call and hand it the records or the exit; without one, a save falls back to the base class,
 * which reports false and sends nothing. SaveDataAllToServer instead starts from the player's
 * cloud save rules, and reports false itself when there is no user.
 */
#include "player/rules/cloud_save/SaveServices.h"

#include "player/UserInfoManager.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "session/QXVantelManager.h"
#include "session/ports/ExitScene.h"
#include "session/ports/PlayerSave.h"
#include "session/save/SaveCalls.h"
#include "session/status/StatusCalls.h"

namespace ember {
namespace {

class LiveSaveServices final : public SaveServices {
public:
    Task<bool> SaveData(SaveDataMap dataMap, SaveCallback onSend) override {
        QXVantelManager* session = QXVantelManager::Find();
        return session ? session->Of<SaveCalls>().SaveData(std::move(dataMap), std::move(onSend))
                       : SaveServices::SaveData(std::move(dataMap), std::move(onSend));
    }

    bool IsInPlay() const override {
        const QXVantelManager* session = QXVantelManager::Find();
        // Character ID 0 counts as no character, so a loaded session that still has 0 is not in
        // play.
        return session && session->IsLoaded() && session->CharacterId() != 0;
    }

    void MoveToRestartGameScene(TextId message) override {
        if (QXVantelManager* session = QXVantelManager::Find()) {
            session->Of<StatusCalls>().LeavePlay(message);
        } else {
            ember::MoveToRestartGameScene(message);
        }
    }
};

}  // namespace

Task<> SaveDataAllToServer(SaveCallback onFinish) {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        co_await user->CloudSave().SaveDataAllToServer(std::move(onFinish));
    } else if (onFinish) {
        onFinish(false);
    }
}

std::unique_ptr<SaveServices> SaveServices::MakeLive() {
    return std::make_unique<LiveSaveServices>();
}

Task<bool> SaveServices::SaveData(SaveDataMap, SaveCallback onSend) {
    if (onSend) {
        // The callback hears of the failure before the task returns the same false.
        onSend(false);
    }
    co_return false;
}

}  // namespace ember
