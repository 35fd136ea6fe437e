#include "player/ports/StartUpFeatures.h"

namespace ember::StartUpFeatures {

void NotificationPermission() {}

Task<> AsyncRefreshRankingEventDto() {
    co_return;
}

void LoadRewardedAd() {}

void StartAnalyticsRoutines() {}

Task<> SyncDevice() {
    co_return;
}

Task<> AsyncGetMyShockTroop() {
    co_return;
}

Task<> InitLabyrinth() {
    co_return;
}

void InitPushMessaging() {}

void InitInvade() {}

void InitEventDungeon() {}

void InitializePurchasing() {}

bool IsPurchasingInitialized() {
    return true;
}

void PushArticlePopup() {}

void ProcessPendingPurchases() {}

}  // namespace ember::StartUpFeatures
