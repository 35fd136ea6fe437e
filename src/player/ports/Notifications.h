#pragma once

#include "engine/base/TimeSpan.h"

namespace ember {

namespace vantel {
struct LocalPush;
}

/// `LocalPushManager.CreateLocalPush` under the key of the row's type, in that much time: the title is the
/// text of `titleLmk`, or `title`; the body the text of `descLmk` with the player's nickname. A later one of
/// the same key replaces it.
void ScheduleLocalPush(const vantel::LocalPush& row, TimeSpan delay);

}  // namespace ember
