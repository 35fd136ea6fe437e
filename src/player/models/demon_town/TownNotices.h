#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "tables/shared/NotificationRows.h"

// The device notifications and notices that the town's models share.

namespace ember::Player::TownNotices {

/// The first `localPush` row of the type while it is on; null when the table lacks it, which is no fault.
const vantel::LocalPush* ActiveLocalPush(vantel::LocalPushType type);

/// Schedules the row's notification under the key of its type and `id`, replacing the last one of that key.
void CreateLocalPush(const vantel::LocalPush& row, vantel::LocalPushType type, int id, DateTime fireKst,
                     const std::string& body);

/// Takes back what was kept under the key of the type and `id`: the state that it reminded of has changed.
void RemoveLocalPush(vantel::LocalPushType type, int id);

/// The player's name, which every body of the town's notifications opens with.
std::string UserName();

/// The notice that an upgrade or a research has ended.
void ShowCompletion(bool onTownAtlas, const std::string& resName, const std::string& message);

}  // namespace ember::Player::TownNotices
