#include "engine/base/Errors.h"
#include "player/ports/ItemSpending.h"
#include "session/QXVantelManager.h"
#include "session/currency/CurrencyCalls.h"

namespace ember {

Task<vantel::ResponseBase> RequestItemConsume(int64_t paidItemId, int count, int instantPackageDataId,
                                              bool isInstantConsume, std::string tag) {
    // A game without a session keeps its currency itself.
    QXVantelManager* session = QXVantelManager::Find();
    if (!session) {
        co_return vantel::ResponseBase{};
    }

    try {
        co_return co_await session->Of<CurrencyCalls>().ItemConsumeAsync(
            paidItemId, count, instantPackageDataId, isInstantConsume, tag);
    } catch (const ParseError&) {
        // An answer that cannot be read does not say that the gems were taken, so it counts as a refusal.
        co_return vantel::ResponseBase{.successCode = 1};
    }
}

Task<> RequestCurrencyGrant(vantel::CurrencyGrantSource source, int64_t id) {
    QXVantelManager* session = QXVantelManager::Find();
    if (!session) {
        co_return;
    }
    // The game has granted already. A refusal means that the server has counted this row before, and the
    // next load brings the save back to the server's count; spends that are under way would be undone if
    // the answer's balances were taken now.
    co_await session->Of<CurrencyCalls>().GrantAsync(source, id);
}

}  // namespace ember
