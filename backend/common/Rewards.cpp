#include "backend/common/Rewards.h"

#include "backend/framework/Listener.h"

namespace ember::backend {

void AnnounceRewards(Context& context, int characterId, const std::vector<vantel::MailBundleDto>& rewards) {
    for (const vantel::MailBundleDto& reward : rewards) {
        Announce(context, RewardGranted{characterId, reward});
    }
}

}  // namespace ember::backend
