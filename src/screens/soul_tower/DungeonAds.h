#pragma once

#include <functional>

#include "services/analytics/AnalyticsKinds.h"

namespace ember {
class Object;
}

namespace ember::DungeonAds {

/// A rewarded ad, or none for a player with the ad pass; `onWatched` runs only when it was watched. An ad
/// that fails shows its own message.
void WatchRewardedAd(Object* owner, LogAdType logAdType, std::function<void()> onWatched);

}  // namespace ember::DungeonAds
