#include "player/rules/items/PendingCurrencyCalls.h"

#include <algorithm>
#include <set>

#include "core/log/DebugWrapper.h"
#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "player/models/currency/ServerBalances.h"
#include "sdk/web/Answer.h"
#include "sdk/web/Req.h"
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

struct State {
    /// The ids of the calls on the wire, of their senders or of settling.
    std::set<std::string> sending;
    /// An answer was lost since the last settling began.
    bool waitsForAnswer = false;
    Task<> settling;
    Subscription onAnswer = Subscription::NONE;
};

Resettable<State> state;

/// Any answer of the server shows that the connection is back.
void OnServerAnswered(const std::string& /*date*/) {
    if (state->waitsForAnswer && state->settling.IsDone()) {
        (void)Settle();
    }
}

/// Once a session runs, whatever the call.
void ListenForAnswers() {
    if (state->onAnswer == Subscription::NONE) {
        state->onAnswer = vantel::Req::OnGetServerTime().Subscribe(OnServerAnswered);
    }
}

/// Whether settling sends the call now: it is this character's, still kept, and not on the wire. Asked at
/// each call's turn, as its sender may have read its answer while settling sent the ones before it.
template <class Record>
bool IsDue(const QXVantelManager& session, const char* key, std::string Record::* idOf,
           const Record& record) {
    if (record.characterId != session.CharacterId() || state->sending.contains(record.*idOf)) {
        return false;
    }
    return std::ranges::any_of(Read<Record>(key),
                               [&](const Record& kept) { return kept.*idOf == record.*idOf; });
}

/// The game cannot grant a lost spend's goods later, as the screen that would have is gone.
Task<> GiveBack(CurrencyCalls* calls, vantel::PendingSpend spend) {
    Sending sending(spend.spendId);
    const vantel::ResponseCurrencyGrant answer = co_await calls->ReturnSpendAsync(spend.spendId);
    if (answer.IsSuccess()) {
        Player::TakeServerBalances(answer.currency);
        DebugWrapper::LogFormat("The spend {0} of item {1}, whose answer was lost, was given back",
                                spend.spendId, spend.key);
    }
    if (IsAnswered(answer)) {
        sending.Answered();
        ForgetSpend(spend.spendId);
    }
}

/// The server counts a lost grant now, or counted it when it came first; either way its answer holds the
/// balances with the grant in them, which the load before it did not.
Task<> SendAgain(CurrencyCalls* calls, vantel::PendingGrant grant) {
    Sending sending(grant.grantId);
    const vantel::ResponseCurrencyGrant answer = co_await calls->GrantAsync(grant);
    if (answer.IsSuccess()) {
        Player::TakeServerBalances(answer.currency);
    }
    if (IsAnswered(answer)) {
        sending.Answered();
        ForgetGrant(grant.grantId);
    }
}

Task<> SettleNow(QXVantelManager* session) {
    state->waitsForAnswer = false;
    CurrencyCalls* calls = &session->Of<CurrencyCalls>();
    try {
        for (const vantel::PendingSpend& spend : Spends()) {
            if (IsDue(*session, SPENDS_KEY, &vantel::PendingSpend::spendId, spend)) {
                co_await GiveBack(calls, spend);
            }
        }
        for (const vantel::PendingGrant& grant : Grants()) {
            if (IsDue(*session, GRANTS_KEY, &vantel::PendingGrant::grantId, grant)) {
                co_await SendAgain(calls, grant);
            }
        }
    } catch (const Error& error) {
        // The game goes on with the server's balances; the rest waits for the next answer or start.
        state->waitsForAnswer = true;
        DebugWrapper::LogWarningFormat("The pending currency calls wait for the connection: {0}",
                                       error.what());
    }
}

}  // namespace

Sending::Sending(std::string callId) : callId(std::move(callId)) {
    state->sending.insert(this->callId);
}

Sending::~Sending() {
    state->sending.erase(callId);
    if (!isAnswered) {
        state->waitsForAnswer = true;
    }
}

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
    ListenForAnswers();
    if (state->settling.IsDone()) {
        state->settling = SettleNow(session);
    }
    const Task<> running = state->settling;
    co_await running;
}

}  // namespace ember::PendingCurrencyCalls
