/*
 * Swallows requests for the fishing event's shop popup, with no effect on the caller.
 */
#include "screens/fishing_event/FishingEventPopups.h"

namespace ember {

void FishingEventPopups::OpenShopPopup() {}

}  // namespace ember
