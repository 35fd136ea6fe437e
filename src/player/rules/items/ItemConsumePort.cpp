#include "engine/base/Errors.h"
#include "player/ports/ItemSpending.h"
#include "session/QXVantelManager.h"
#include "session/currency/CurrencyCalls.h"

namespace ember {

Task<bool> RequestItemConsume(int64_t paidItemId, int count, int instantPackageDataId, bool isInstantConsume,
                              std::string tag) {
    // A game without a session keeps its currency itself.
    QXVantelManager* session = QXVantelManager::Find();
    if (!session) {
        co_return true;
    }

    try {
        const vantel::ResponseBase answer = co_await session->Of<CurrencyCalls>().ItemConsumeAsync(
            paidItemId, count, instantPackageDataId, isInstantConsume, tag);
        co_return answer.IsSuccess();
    } catch (const ParseError&) {
        // An answer that cannot be read does not say that the gems were taken, so it counts as a refusal.
        co_return false;
    }
}

}  // namespace ember
