#include "core/texts/Localization.h"
#include "engine/base/Enum.h"
#include "player/models/devices/SingularXsolla.h"
#include "player/models/notifications/FirebaseCloudMessaging.h"
#include "player/ports/Notifications.h"
#include "player/ports/StartUpFeatures.h"
#include "services/notifications/LocalPushManager.h"
#include "services/ports/Player.h"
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

void ScheduleLocalPush(const vantel::LocalPush& row, TimeSpan delay) {
    LocalPushManager* pushes = LocalPushManager::Find();
    const std::optional<DateTime> fireTime = LocalPushManager::FireTimeAfter(delay);
    if (!pushes || !fireTime) {
        return;
    }
    const std::string body =
        row.descLmk.value >= 1 ? Localization::Dev(row.descLmk, PlayerNickname()) : row.detail;
    pushes->CreateLocalPush(std::string(EnumName(row.type)), *fireTime, GameExtensions::GetTitle(row), body,
                            row.smallIcon, row.largeIcon);
}

void RefreshLocalPushes() {
    if (LocalPushManager* pushes = LocalPushManager::Find()) {
        pushes->RefreshLocalPushes();
    }
}

}  // namespace ember
