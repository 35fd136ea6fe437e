/*
 * Connects the start-up, the game rules and the table reloads to the device sync, push messaging
 * and the local reminders. Reminders are created and withdrawn under the name of their push type,
 * so both sides must derive that name in the same way. The managers are looked up at each call,
 * and where one is absent its step is skipped without an error.
 */
#include "core/texts/Localization.h"
#include "engine/base/Enum.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/Laboratory.h"
#include "player/models/devices/SingularXsolla.h"
#include "player/models/notifications/FirebaseCloudMessaging.h"
#include "player/ports/Notifications.h"
#include "player/ports/StartUpFeatures.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "services/notifications/LocalPushManager.h"
#include "services/ports/Player.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "session/ports/LocalPushes.h"
#include "tables/shared/NotificationRows.h"
#include "tables/wording/SharedRowTexts.h"

// Where the start, the rules and the table reloads reach the device sync, the push messages and the
// reminders.

namespace ember {

Task<> StartUpFeatures::SyncDevice() {
    return SingularXsolla::SyncDevice();
}

void StartUpFeatures::InitPushMessaging() {
    // The start goes on while the token is registered.
    FirebaseCloudMessaging::Init();
}

// Does nothing when there is no push manager or when FireTimeAfter yields no time for the delay.
void ScheduleLocalPush(const vantel::LocalPush& row, TimeSpan delay) {
    LocalPushManager* pushes = LocalPushManager::Find();
    const std::optional<DateTime> fireTime = LocalPushManager::FireTimeAfter(delay);
    if (!pushes || !fireTime) {
        return;
    }
    // A text id of 1 or more selects the localized text with the nickname filled in; an id of 0 or
    // below falls back to the row's own `detail`.
    const std::string body =
        row.descLmk.value >= 1 ? Localization::Dev(row.descLmk, PlayerNickname()) : row.detail;
    pushes->CreateLocalPush(std::string(EnumName(row.type)), *fireTime, GameExtensions::GetTitle(row), body,
                            row.smallIcon, row.largeIcon);
}

void WithdrawLocalPush(vantel::LocalPushType type) {
    if (LocalPushManager* pushes = LocalPushManager::Find()) {
        // Has to be the same name that ScheduleLocalPush passes, or the reminder stays scheduled.
        pushes->RemoveLocalPush(std::string(EnumName(type)));
    }
}

// Lets each feature set its own reminders again. The user and the session are checked separately,
// so without a session the offline-reward, town and laboratory reminders are still updated.
void SetPlayerLocalPushes() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->OfflineRewards().RefreshFullReminder();
    }
    Player::DemonTown::UpdateLocalPushes();
    Player::Laboratory::UpdateLocalPushes();
    if (QXVantelManager* session = QXVantelManager::Find()) {
        session->Of<CovenantCalls>().UpdateLocalPush();
    }
}

void RefreshLocalPushes() {
    if (LocalPushManager* pushes = LocalPushManager::Find()) {
        pushes->RefreshLocalPushes();
    }
}

}  // namespace ember
