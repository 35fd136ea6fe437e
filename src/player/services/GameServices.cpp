/*
 * Connects the player rules to the static managers of the running game: saves, interface events,
 * notices and options. The `host` pointer is the only state, and it decides what the object is:
 * `ForUser` sets it, while `ForSnapshot` leaves it null. Only `Invoke` and the snapshot question
 * look at it; the other calls reach their managers either way.
 */
#include "player/services/GameServices.h"

#include "core/options/OptionManager.h"
#include "core/scene/Routines.h"
#include "core/states/StateChanges.h"
#include "player/save/SaveLoadManager.h"
#include "tables/wording/LackOfResource.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

std::unique_ptr<GameServices> GameServices::ForUser(Component& host) {
    auto services = std::make_unique<GameServices>();
    // Only the address is kept, so the host has to outlive these services.
    services->host = &host;
    return services;
}

std::unique_ptr<GameServices> GameServices::ForSnapshot() {
    return std::make_unique<GameServices>();
}

void GameServices::Save(LocalSaveDataType type) {
    SaveLoadManager::Save(type);
}

void GameServices::SaveChangedDataToServer(int chance, const std::vector<LocalSaveDataType>& types) {
    SaveLoadManager::SaveChangedDataToServer(chance, types);
}

void GameServices::Raise(UIEventType type, const IEventData& data) {
    UIEventManager::Call(type, data);
}

void GameServices::ShowDefaultNotice(const std::string& message) {
    UINoticeManager::ShowDefaultNotice(message);
}

void GameServices::ShowItemNotice(int64_t itemId, Decimal count, const std::string& message) {
    UINoticeManager::ShowItemNotice(itemId, count, message);
}

void GameServices::ShowLevelUpNotice(const std::string& message) {
    UINoticeManager::ShowLevelUpNotice(message);
}

void GameServices::ShowLackOfResourceNotice(int64_t itemId, bool isAuto) {
    CommonUI::ShowLackOfResourceNotice(itemId, isAuto);
}

float GameServices::GetOption(OptionType type) const {
    return OptionManager::GetOption(type);
}

void GameServices::SetOption(OptionType type, float value) {
    OptionManager::SetOption(type, value);
}

void GameServices::Invoke(std::function<void()> action, float seconds) {
    // Without a host the action is dropped; it is not run at once in place of the delay.
    if (host) {
        // A rule's timer that runs out changes the state as an action does.
        GameExtensions::Invoke(
            *host,
            [action = std::move(action)] {
                // The note follows the action, so that it is made once the change is in place.
                action();
                StateChanges::Note();
            },
            seconds);
    }
}

}  // namespace ember
