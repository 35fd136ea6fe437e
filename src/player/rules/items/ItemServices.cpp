#include "player/rules/items/ItemServices.h"

#include "core/input/InputManager.h"
#include "engine/scene/Engine.h"
#include "player/ports/ItemSpending.h"

namespace ember {
namespace {

class LiveItemServices final : public ItemServices {
public:
    Task<> ItemConsumeAsync(int64_t paidItemId, Decimal count, SpendOptions options) override {
        const InputLock lock(true);
        const bool isAccepted = co_await RequestItemConsume(
            paidItemId, count.ToInt(), options.instantPackageDataId, options.isInstantConsume, options.tag);

        if (isAccepted) {
            options.RunCallback();
        } else {
            options.RunOnRefused();
            Engine::RequestQuit();
        }
    }

    void CountChallengeKeys(int64_t count) override {
        CountChallengeKeysForMissionPass(count);
        CountChallengeKeysForBeastDemonEvent(count);
    }
};

}  // namespace

std::unique_ptr<ItemServices> ItemServices::MakeLive() {
    return std::make_unique<LiveItemServices>();
}

Task<> ItemServices::ItemConsumeAsync(int64_t, Decimal, SpendOptions options) {
    options.RunCallback();
    co_return;
}

}  // namespace ember
