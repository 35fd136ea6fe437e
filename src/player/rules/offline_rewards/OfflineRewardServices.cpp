#include "player/rules/offline_rewards/OfflineRewardServices.h"

#include "core/ports/Player.h"
#include "player/UserInfoManager.h"
#include "player/ports/Notifications.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "tables/shared/NotificationRows.h"

namespace ember {
namespace {

class LiveOfflineRewardServices final : public OfflineRewardServices {
public:
    void ScheduleReminder(const vantel::LocalPush& row, TimeSpan delay) override {
        ScheduleLocalPush(row, delay);
    }
    void WithdrawReminder() override { WithdrawLocalPush(vantel::LocalPushType::OffLineRewardMax); }
};

}  // namespace

std::unique_ptr<OfflineRewardServices> OfflineRewardServices::MakeLive() {
    return std::make_unique<LiveOfflineRewardServices>();
}

void RefreshConnectionTimes() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        OfflineRewardRules& offline = user->OfflineRewards();
        offline.RefreshTotalOfflineTimeMin();
        offline.RefreshLastConnectedGameTime();
    }
}

}  // namespace ember
