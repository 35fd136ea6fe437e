#include "player/rules/items/PendingCurrencyCalls.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "engine/base/Errors.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "player/models/currency/ServerBalances.h"
#include "sdk/web/Answer.h"
#include "session/QXVantelManager.h"
#include "session/currency/CurrencyCalls.h"

namespace ember::PendingCurrencyCalls {
namespace {

constexpr const char* SPENDS_KEY = "PendingCurrencySpends";
constexpr const char* GRANTS_KEY = "PendingCurrencyGrants";

template <class Record>
std::vector<Record> Read(const char* key) {
    if (!Preferences::HasKey(key)) {
        return {};
    }
    return Json::Parse<std::vector<Record>>(Preferences::GetString(key));
}

template <class Record>
void Write(const char* key, const std::vector<Record>& records) {
    Preferences::SetString(key, Json::Write(records));
    Preferences::Flush();
}

template <class Record>
void Add(const char* key, const Record& record) {
    std::vector<Record> records = Read<Record>(key);
    records.push_back(record);
    Write(key, records);
}

template <class Record>
void Remove(const char* key, std::string Record::* idOf, const std::string& id) {
    std::vector<Record> records = Read<Record>(key);
    std::erase_if(records, [&](const Record& record) { return record.*idOf == id; });
    Write(key, records);
}

/// The game cannot grant a lost spend's goods later, as the screen that would have is gone.
Task<> GiveBack(CurrencyCalls& calls, const vantel::PendingSpend& spend) {
    const vantel::ResponseCurrencyGrant answer = co_await calls.ReturnSpendAsync(spend.spendId);
    if (answer.IsSuccess()) {
        Player::TakeServerBalances(answer.currency);
        DebugWrapper::LogFormat("The spend {0} of item {1}, whose answer was lost, was given back",
                                spend.spendId, spend.key);
    }
    if (IsAnswered(answer)) {
        ForgetSpend(spend.spendId);
    }
}

Task<> SendAgain(CurrencyCalls& calls, const vantel::PendingGrant& grant) {
    if (IsAnswered(co_await calls.GrantAsync(grant))) {
        ForgetGrant(grant.grantId);
    }
}

}  // namespace

void Keep(const vantel::PendingSpend& spend) {
    Add(SPENDS_KEY, spend);
}

void Keep(const vantel::PendingGrant& grant) {
    Add(GRANTS_KEY, grant);
}

void ForgetSpend(const std::string& spendId) {
    Remove(SPENDS_KEY, &vantel::PendingSpend::spendId, spendId);
}

void ForgetGrant(const std::string& grantId) {
    Remove(GRANTS_KEY, &vantel::PendingGrant::grantId, grantId);
}

bool IsAnswered(const vantel::ResponseBase& answer) {
    return answer.successCode != vantel::Answer::NO_ANSWER_CODE;
}

std::vector<vantel::PendingSpend> Spends() {
    return Read<vantel::PendingSpend>(SPENDS_KEY);
}

std::vector<vantel::PendingGrant> Grants() {
    return Read<vantel::PendingGrant>(GRANTS_KEY);
}

Task<> Settle() {
    QXVantelManager* session = QXVantelManager::Find();
    if (!session) {
        co_return;
    }
    CurrencyCalls& calls = session->Of<CurrencyCalls>();
    try {
        for (const vantel::PendingSpend& spend : Spends()) {
            if (spend.characterId == session->CharacterId()) {
                co_await GiveBack(calls, spend);
            }
        }
        for (const vantel::PendingGrant& grant : Grants()) {
            if (grant.characterId == session->CharacterId()) {
                co_await SendAgain(calls, grant);
            }
        }
    } catch (const Error& error) {
        // The game goes on with the server's balances; the rest is kept for the next start.
        DebugWrapper::LogWarningFormat("The pending currency calls wait for the next start: {0}",
                                       error.what());
    }
}

}  // namespace ember::PendingCurrencyCalls
