/*
 * Schedules and withdraws the town's device notifications and shows its completion notices. A
 * caller can look up the active row of a type and create a notification from it; the same type and
 * id later remove it.
 */
#include "player/models/demon_town/TownNotices.h"

#include "core/time/KoreanTime.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "services/notifications/LocalPushManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/ports/IconNotices.h"

namespace ember::Player::TownNotices {

const vantel::LocalPush* ActiveLocalPush(vantel::LocalPushType type) {
    const vantel::LocalPush* row = SharedData().localPush.Find(&vantel::LocalPush::type, type);
    // A row that is switched off reads as null too, so callers need one check.
    return row && row->isActivated ? row : nullptr;
}

namespace {

// Creating and removing must build the same key, or a notification could not be withdrawn. A type
// named `Mine` with id 3 gives `Mine_3`.
std::string KeyOf(vantel::LocalPushType type, int id) {
    return Format("{0}_{1}", EnumName(type), id);
}

}  // namespace

void CreateLocalPush(const vantel::LocalPush& row, vantel::LocalPushType type, int id, DateTime fireKst,
                     const std::string& body) {
    if (LocalPushManager* manager = LocalPushManager::Find()) {
        // `fireKst` is Korean time, while the manager is given the device's local time.
        manager->CreateLocalPush(KeyOf(type, id), GameExtensions::ConvertKSTToLocal(fireKst),
                                 GameExtensions::GetTitle(row), body, row.smallIcon, row.largeIcon);
    }
}

void RemoveLocalPush(vantel::LocalPushType type, int id) {
    if (LocalPushManager* manager = LocalPushManager::Find()) {
        manager->RemoveLocalPush(KeyOf(type, id));
    }
}

std::string UserName() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Account().GetUserName() : std::string();
}

void ShowCompletion(bool onTownAtlas, const std::string& resName, const std::string& message) {
    IconNotices::ShowImageNotice(onTownAtlas ? ResourceType::ATLAS_DEMONTOWN : ResourceType::ATLAS_PUBLIC,
                                 resName, message);
}

}  // namespace ember::Player::TownNotices
