#pragma once

#include "engine/base/TimeSpan.h"
#include "tables/shared/NotificationRows.h"

namespace ember {

/// `LocalPushManager.CreateLocalPush` under the key of the row's type, in that much time: the title is the
/// text of `titleLmk`, or `title`; the body the text of `descLmk` with the player's nickname. A later one of
/// the same key replaces it.
void ScheduleLocalPush(const vantel::LocalPush& row, TimeSpan delay);

/// Takes back what `ScheduleLocalPush` kept under the key of the type.
void WithdrawLocalPush(vantel::LocalPushType type);

}  // namespace ember
