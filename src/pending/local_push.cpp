/*
 * Discards the notification and its delay, so nothing is scheduled by this call.
 */
#include "player/ports/Notifications.h"

namespace ember {

void ScheduleLocalPush(const vantel::LocalPush&, TimeSpan) {}

}  // namespace ember
