#include "player/ports/StartUpFeatures.h"

namespace ember::StartUpFeatures {

Task<> AsyncRefreshRankingEventDto() {
    co_return;
}

Task<> SyncDevice() {
    co_return;
}

void InitPushMessaging() {}

void InitEventDungeon() {}

void PushArticlePopup() {}

}  // namespace ember::StartUpFeatures
