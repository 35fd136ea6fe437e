#include "player/ports/FishingEventScreens.h"
#include "screens/fishing_event/FishingEventPopups.h"

namespace ember {

void FishingEventScreens::SetActiveIcon(bool) {}

void FishingEventPopups::OpenRankingPopup() {}

void FishingEventPopups::OpenShopPopup() {}

void FishingEventPopups::OpenDropInfoPopup() {}

}  // namespace ember
