/*
 * Carries the player's spends and grants to the backend and decides what a refusal does to play.
 * The live version waits for the backend's answer, then runs either the spend's callback or its
 * refusal handler. The base class stands in where there is no backend and agrees at once, so a
 * caller writes one flow for both.
 */
#include "player/rules/items/ItemServices.h"

#include "core/input/InputManager.h"
#include "player/ports/ItemSpending.h"
#include "session/QXVantelManager.h"
#include "session/status/StatusCalls.h"
#include "tables/wording/LackOfResource.h"

namespace ember {
namespace {

constexpr TextId PURCHASE_NOT_CONFIRMED_TEXT{99108};

/// The game and the server may no longer agree on what was spent, so play cannot go on: the game closes
/// once the player has read why. Only a session refuses a spend.
void LeaveForTheRefusal() {
    if (QXVantelManager* session = QXVantelManager::Find()) {
        session->Of<StatusCalls>().LeavePlay(PURCHASE_NOT_CONFIRMED_TEXT);
    }
}

class LiveItemServices final : public ItemServices {
public:
    Task<> ItemConsumeAsync(int64_t paidItemId, Decimal count, SpendOptions options) override {
        // The lock is a local of the coroutine, so it lasts through the wait and through the
        // callback or the refusal that follows. A second spend cannot be tapped meanwhile.
        const InputLock lock(true);
        const vantel::ResponseBase answer = co_await RequestItemConsume(
            paidItemId, count.ToInt(), options.instantPackageDataId, options.isInstantConsume, options.tag);

        if (answer.IsSuccess()) {
            options.RunCallback();
            co_return;
        }
        // The caller's handler comes before the notice and before leaving play, so it has run
        // whichever of the two follows.
        options.RunOnRefused();
        if (answer.customErrorCode == vantel::ResponseBase::LACK_OF_CURRENCY) {
            CommonUI::ShowLackOfResourceNotice(answer.currencyKey);
        } else {
            LeaveForTheRefusal();
        }
    }

    void ReportGrant(vantel::CurrencyGrantSource source, int64_t id) override {
        RequestCurrencyGrant(source, id);
    }

    Task<bool> ReportGrantFirst(vantel::CurrencyGrantSource source, int64_t id) override {
        return RequestCountedGrant(source, id);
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

// Neither the id nor the count is looked at, and `onRefused` never runs here.
Task<> ItemServices::ItemConsumeAsync(int64_t, Decimal, SpendOptions options) {
    options.RunCallback();
    co_return;
}

Task<bool> ItemServices::ReportGrantFirst(vantel::CurrencyGrantSource, int64_t) {
    co_return true;
}

}  // namespace ember
