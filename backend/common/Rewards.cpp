/*
 * Hands rewards to listeners one by one, in list order, and narrows wide counts.
 */
#include "backend/common/Rewards.h"

#include <algorithm>
#include <limits>

#include "backend/framework/Listener.h"

namespace ember::backend {

int NarrowedCount(int64_t count) {
    // 3,000,000,000 becomes 2,147,483,647; a bare cast would give -1,294,967,296.
    return static_cast<int>(
        std::clamp<int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AnnounceRewards(Context& context, int characterId, const std::vector<vantel::MailBundleDto>& rewards) {
    for (const vantel::MailBundleDto& reward : rewards) {
        // The event only refers to the caller's element, so a listener keeping it must copy.
        Announce(context, RewardGranted{characterId, reward});
    }
}

}  // namespace ember::backend
