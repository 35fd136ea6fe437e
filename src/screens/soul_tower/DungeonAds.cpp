/*
 * Runs a reward action after an ad, or by way of the ad pass event without calling `ShowAd`.
 */
#include "screens/soul_tower/DungeonAds.h"

#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "services/ads/AdsManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

void DungeonAds::WatchRewardedAd(Object* owner, LogAdType logAdType, std::function<void()> onWatched) {
    AdsManager& ads = AdsManager::Instance();
    if (UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
        ads.IsAdPassActivatedEvent(Callback(owner, std::move(onWatched)));
        // Both paths move `onWatched`, so this return also keeps the ad path from using a function
        // already moved away.
        return;
    }
    ads.ShowAd(
        Callback(owner,
                 [onWatched = std::move(onWatched)](AdNetworkErrorType error, const std::string& message) {
                     // Any error ends here with its message, so the reward is not run.
                     if (error != AdNetworkErrorType::NONE) {
                         UINoticeManager::ShowDefaultNotice(message);
                         return;
                     }
                     onWatched();
                 }),
        /*isForce=*/false, logAdType);
}

}  // namespace ember
