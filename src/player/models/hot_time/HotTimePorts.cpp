/*
 * Connects the hot-time model to the rest of the game: the live services turn the cached status
 * into a plain value for the rules, and the login hook passes the server's first status on to the
 * model.
 */
#include "engine/platform/Device.h"
#include "player/models/hot_time/HotTime.h"
#include "player/ports/HotTimeScreens.h"
#include "player/ports/LoginModels.h"
#include "player/rules/hot_time/HotTimeServices.h"

// Where the rest of the game reaches the hot-time model.

namespace ember {
namespace {

class LiveHotTimeServices final : public HotTimeServices {
public:
    bool IsNetworkReachable() const override { return Device::Current().IsNetworkReachable(); }

    // The check must precede the reads, since the buff values, title and appearance throw while no
    // status is held. The result is a snapshot, so `ActiveHotTime` does not turn false in it when
    // the buff ends.
    std::optional<HotTimeStatus> GetHotTimeStatus() const override {
        const Player::HotTimeStatusCache& cache = Player::HotTime::Cache();
        if (!cache.CanOpenUi()) {
            return std::nullopt;
        }
        return HotTimeStatus{.ActiveHotTime = cache.ActiveHotTime(),
                             .ActiveEndTime = cache.ActiveEndTime(),
                             .GoldBuffValue = cache.GoldBuffValue(),
                             .ExpBuffValue = cache.ExpBuffValue(),
                             .BuffTitle = cache.BuffTitle(),
                             .AppearanceType = cache.AppearanceType()};
    }

    void ShowHotTimeIcon() override { HotTimeScreens::SetActiveIcon(true, false); }
};

}  // namespace

std::unique_ptr<HotTimeServices> HotTimeServices::MakeLive() {
    return std::make_unique<LiveHotTimeServices>();
}

void LoginModels::InitHotTime(const vantel::HotTimeDto& blessingEvent) {
    Player::HotTime::Init(blessingEvent);
}

}  // namespace ember
