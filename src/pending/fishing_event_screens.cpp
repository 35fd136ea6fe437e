#include "screens/fishing_event/FishingEventPopups.h"

namespace ember {

void FishingEventPopups::OpenRankingPopup() {}

void FishingEventPopups::OpenShopPopup() {}

}  // namespace ember
