/*
 * Completes device sync at once and skips push messaging setup and the article popup.
 */
#include "player/ports/StartUpFeatures.h"

namespace ember::StartUpFeatures {

Task<> SyncDevice() {
    co_return;
}

void InitPushMessaging() {}

void PushArticlePopup() {}

}  // namespace ember::StartUpFeatures
