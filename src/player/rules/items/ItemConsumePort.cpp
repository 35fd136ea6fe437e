#include "engine/base/Errors.h"
#include "engine/platform/Encoding.h"
#include "player/ports/ItemSpending.h"
#include "player/rules/items/PendingCurrencyCalls.h"
#include "player/save/SaveLoadManager.h"
#include "session/QXVantelManager.h"
#include "session/currency/CurrencyCalls.h"

namespace ember {
namespace {

/// The character id of a session that has signed in to none.
constexpr int NO_CHARACTER = 0;

}  // namespace

Task<vantel::ResponseBase> RequestItemConsume(int64_t paidItemId, int count, int instantPackageDataId,
                                              bool isInstantConsume, std::string tag) {
    // A game without a session keeps its currency itself.
    QXVantelManager* session = QXVantelManager::Find();
    if (!session) {
        co_return vantel::ResponseBase{};
    }

    const vantel::PendingSpend spend{.spendId = Encoding::NewUuid(),
                                     .characterId = session->CharacterId(),
                                     .key = paidItemId,
                                     .amount = count,
                                     .instantPackageDataId = instantPackageDataId,
                                     .isInstantConsume = isInstantConsume,
                                     .tag = std::move(tag)};
    // Kept until its answer is read: one that is lost is given back once the server answers again.
    PendingCurrencyCalls::Keep(spend);
    PendingCurrencyCalls::Sending sending(spend.spendId);
    try {
        const vantel::ResponseBase answer = co_await session->Of<CurrencyCalls>().SpendAsync(spend);
        if (PendingCurrencyCalls::IsAnswered(answer)) {
            sending.Answered();
            PendingCurrencyCalls::ForgetSpend(spend.spendId);
        }
        co_return answer;
    } catch (const ParseError&) {
        // An answer that cannot be read does not say that the gems were taken, so it counts as a refusal.
        co_return vantel::ResponseBase{.successCode = 1};
    }
}

namespace {

/// The server's answer to the grant; none when it was lost, or when nothing counts, for a game that has not
/// signed in to a character.
Task<std::optional<vantel::ResponseCurrencyGrant>> SendGrant(vantel::CurrencyGrantSource source, int64_t id,
                                                             std::string grantId) {
    if (!CountsAtTheServer()) {
        co_return std::nullopt;
    }
    QXVantelManager* session = QXVantelManager::Find();
    const vantel::PendingGrant grant{.grantId = grantId.empty() ? Encoding::NewUuid() : std::move(grantId),
                                     .characterId = session->CharacterId(),
                                     .source = source,
                                     .id = id};
    // Kept until its answer is read: one that is lost is sent again once the server answers, counted once.
    PendingCurrencyCalls::Keep(grant);
    PendingCurrencyCalls::Sending sending(grant.grantId);
    const vantel::ResponseCurrencyGrant answer = co_await session->Of<CurrencyCalls>().GrantAsync(grant);
    if (!PendingCurrencyCalls::IsAnswered(answer)) {
        co_return std::nullopt;
    }
    sending.Answered();
    PendingCurrencyCalls::ForgetGrant(grant.grantId);
    co_return answer;
}

/// The one-time rewards whose conditions the server reads from the stage that the saves have shown it.
bool IsPaidOnTheStage(vantel::CurrencyGrantSource source) {
    using enum vantel::CurrencyGrantSource;
    return source == TrainingMission || source == TimeAttackMission || source == NewUserGuideQuest ||
           source == NewUserGuideAllClear;
}

/// The grant, after the stage that its row's condition is read from.
Task<std::optional<vantel::ResponseCurrencyGrant>> ReportGrant(vantel::CurrencyGrantSource source, int64_t id,
                                                               std::string grantId) {
    // The stage goes first, so that the server sees the condition met that the game has just seen.
    if (IsPaidOnTheStage(source)) {
        co_await SaveLoadManager::UploadNow(LocalSaveDataType::ACHIEVEMENT);
    }
    co_return co_await SendGrant(source, id, std::move(grantId));
}

}  // namespace

Task<> RequestCurrencyGrant(vantel::CurrencyGrantSource source, int64_t id, std::string grantId) {
    // The game has granted already. A refusal means that the server has counted this row before, and the
    // next load brings the save back to the server's count; spends that are under way would be undone if
    // the answer's balances were taken now.
    co_await ReportGrant(source, id, std::move(grantId));
}

Task<bool> RequestCountedGrant(vantel::CurrencyGrantSource source, int64_t id) {
    if (!CountsAtTheServer()) {
        co_return true;
    }
    const std::optional<vantel::ResponseCurrencyGrant> answer = co_await ReportGrant(source, id, {});
    co_return answer && answer->IsSuccess();
}

Task<std::optional<std::string>> OpenStorePurchase(vantel::CurrencyGrantSource source, int64_t id) {
    // A game that has signed in to no character reports no grant either, so it has nothing to open.
    if (!CountsAtTheServer()) {
        co_return std::string();
    }
    QXVantelManager* session = QXVantelManager::Find();
    const vantel::ResponseOpenStorePurchase answer =
        co_await session->Of<CurrencyCalls>().OpenStorePurchaseAsync(source, id);
    if (!answer.IsSuccess() || answer.purchaseId.empty()) {
        co_return std::nullopt;
    }
    co_return answer.purchaseId;
}

Task<std::optional<vantel::ServerDataCurrency>> RequestStoreDelivery(vantel::CurrencyGrantSource source,
                                                                     int64_t id, std::string receipt) {
    const std::optional<vantel::ResponseCurrencyGrant> answer =
        co_await SendGrant(source, id, std::move(receipt));
    if (!answer || !answer->IsSuccess()) {
        co_return std::nullopt;
    }
    co_return answer->currency;
}

bool CountsAtTheServer() {
    const QXVantelManager* session = QXVantelManager::Find();
    return session && session->CharacterId() != NO_CHARACTER;
}

}  // namespace ember
