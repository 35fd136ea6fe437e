/*
 * Sends the raid calls, keeps the parts of their answers that other code reads again, and shows a
 * notice for refusals that have a text. Statuses and lists live in static caches that are replaced
 * as a whole, while other answers go only to the caller. Most calls end in `OnErrorMessage`; a few
 * leave the refusal to the caller. A defence fight is started, which stores its status, and later
 * finished with both sides' health ratios as text.
 */
#include "player/models/invade/Invade.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/invade/InvadeCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChatType.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::Player {

namespace {

// One row of the refusal table. A code should stand there once, since the search stops at the
// first match, but codes may share a text, as 202 and 208 do.
struct RefusalText {
    int successCode;
    TextId text;
};

/// The refusals of the raid calls that have a notice; 211 and 212 have none.
constexpr std::array REFUSAL_TEXTS{
    RefusalText{200, TextId{21769}}, RefusalText{201, TextId{21756}}, RefusalText{202, TextId{21611}},
    RefusalText{203, TextId{21612}}, RefusalText{204, TextId{21770}}, RefusalText{205, TextId{21771}},
    RefusalText{206, TextId{21768}}, RefusalText{207, TextId{21765}}, RefusalText{208, TextId{21611}},
    RefusalText{209, TextId{21772}}, RefusalText{210, TextId{21772}}, RefusalText{213, TextId{21773}},
    RefusalText{214, TextId{21774}}, RefusalText{215, TextId{21832}}, RefusalText{216, TextId{21831}},
};

constexpr double FULL_PERCENT = 100;
/// Grouped, though a share of at most 100 never shows a group.
constexpr std::string_view HP_RATIO_FORMAT = "N4";

InvadeCalls& Calls() {
    return QXVantelManager::Instance().Of<InvadeCalls>();
}

const vantel::DemonTownInvadeConstData& Constants() {
    return *SharedData().demonTownInvadeConstData;
}

// Makes new cache objects instead of updating the old ones, so a shared pointer taken earlier goes
// on showing the earlier record. Empty records leave an empty list.
template <class Cache, class Record>
void Replace(std::vector<std::shared_ptr<Cache>>& list, const std::vector<Record>& records) {
    list.clear();
    for (const Record& record : records) {
        list.push_back(std::make_shared<Cache>(record));
    }
}

void ApplyList(const vantel::ResponseGetDemonTownInvadeList& res) {
    // One check covers both status caches, because `Init` makes them together. Without it, an
    // early answer would be written through a null pointer.
    if (!*Invade::LastStatusCache) {
        // An answer before the login's start: keep it rather than lose it.
        Invade::Init();
    }
    Invade::LastStatusCache.Get()->UpdateInvadeCount(
        res.invadeServerCount, res.invadeServerLimitCount, res.invadeWorldCount, res.invadeWorldLimitCount,
        res.isInInvadeCoolDown, res.invadeCoolDownEndTime, res.isInWorldInvadeCoolDown,
        res.worldInvadeCoolDownEndTime);
    Invade::WorldInvadeSeasonStatusCache.Get()->UpdateSeasonStatus(res.seasonInfo);
    Invade::UpdateDemonTownMyInvadeList(res.myInvade);
    Invade::UpdateDemonTownInvadeList(res.invadeStatus);
}

/// The answer of a call that only shows its refusal.
template <class Response>
Task<Response> WithNotice(Task<Response> call) {
    // The task is a by-value parameter, so it lives in this coroutine's frame until it finishes.
    // Awaiting it takes a move.
    Response res = co_await std::move(call);
    Invade::OnErrorMessage(res.successCode);
    co_return res;
}

/// A defence fight's start, kept whatever its outcome: the fight reads it.
Task<vantel::DemonTownInvadeDefenseBattleStatusDto> KeptDefence(
    Task<vantel::DemonTownInvadeDefenseBattleStatusDto> call) {
    vantel::DemonTownInvadeDefenseBattleStatusDto res = co_await std::move(call);
    // Stored before the code is looked at, so a refused start also replaces the status of the
    // fight before it. Whoever reads it has to check its success.
    Invade::DemonTownInvadeDefenseBattleStatus = res;
    Invade::OnErrorMessage(res.successCode);
    co_return res;
}

}  // namespace

float Invade::invadeCriterionRate() {
    return Constants().invadeCriterionRate;
}

int Invade::InvadeWeight() {
    return Constants().invadeWeight;
}

int Invade::invadeSecond() {
    return Constants().invadeSecond;
}

int Invade::refreshSeconds() {
    return Constants().refreshSeconds;
}

// Puts blank status caches in place and leaves the invade lists alone. Pointers to the earlier
// caches no longer receive updates.
void Invade::Init() {
    LastStatusCache = std::make_shared<InvadeStatusCache>();
    WorldInvadeSeasonStatusCache = std::make_shared<WorldInvadeStatusCache>();
}

void Invade::UpdateDemonTownMyInvadeList(const std::vector<vantel::DemonTownInvadeMyStatusDto>& records) {
    Replace(*MyInvadeCaches, records);
}

void Invade::UpdateDemonTownInvadeList(const std::vector<vantel::DemonTownInvadeUserStatusDto>& records) {
    Replace(*InvadeCaches, records);
}

void Invade::UpdateDemonTownHostInvadeList(const std::vector<vantel::DemonTownInvadeMyStatusDto>& records) {
    Replace(*HostInvadeCaches, records);
}

void Invade::UpdateDemonTownEnemyInvadeList(const std::vector<vantel::DemonTownInvadeMyStatusDto>& records) {
    Replace(*EnemyInvadeCaches, records);
}

// Gives nothing for a code outside the table, 211 for example.
std::optional<TextId> Invade::RefusalTextOf(int successCode) {
    const auto found = std::ranges::find(REFUSAL_TEXTS, successCode, &RefusalText::successCode);
    if (found == REFUSAL_TEXTS.end()) {
        return std::nullopt;
    }
    return found->text;
}

// Stays silent for a code without a text, so callers pass the code on without sorting it first.
void Invade::OnErrorMessage(int successCode) {
    if (const std::optional<TextId> text = RefusalTextOf(successCode)) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(*text));
    }
}

// A maximum of 0 or less gives 0 instead of a division by zero, and the clamp holds the rest
// between 0 and 100. With four decimals, 1 of 3 becomes 33.3333, and 250 of 200 becomes 100.0000.
std::string Invade::HpRatioText(double remaining, double maximum) {
    const double percent =
        maximum > 0 ? std::clamp(remaining / maximum * FULL_PERCENT, 0.0, FULL_PERCENT) : 0;
    // The server reads a point, whatever the device's language.
    return ToString(percent, HP_RATIO_FORMAT);
}

Task<vantel::ResponseGetDemonTownInvadeList> Invade::AsyncGetDemonTownInvadeList(int searchType, int page,
                                                                                 int count,
                                                                                 bool invalidateCache) {
    vantel::ResponseGetDemonTownInvadeList res = co_await vantel::RefusedWhenUnanswered(
        Calls().AsyncGetDemonTownInvadeList(searchType, page, count, invalidateCache ? 1 : 0));
    // Only a success touches the caches, so after a refusal the last good lists stay on screen
    // data while the notice explains the failure.
    if (res.IsSuccess()) {
        ApplyList(res);
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

// Neither keeps the answer nor shows a notice, so the caller must check the code itself. The same
// goes for the detail call below.
Task<vantel::ResponseGetDemonTownInvadeList> Invade::AsyncGetDemonTownInvadeSuccess(
    std::vector<std::string> invadeUuids) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownInvadeSuccess(std::move(invadeUuids)));
}

Task<vantel::DemonTownInvadeUserStatusDto> Invade::AsyncGetDemonTownInvadeDetail(int targetCharacterId) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownInvadeDetail(targetCharacterId));
}

Task<vantel::DemonTownInvadeStatusDto> Invade::AsyncGetDemonTownInvadeStatus(int targetCharacterId,
                                                                             bool isUpdateCache) {
    vantel::DemonTownInvadeStatusDto res = co_await Calls().AsyncGetDemonTownInvadeStatus(targetCharacterId);
    // With `isUpdateCache` false, the caller can look at another character's raids without
    // replacing the host list.
    if (res.IsSuccess() && isUpdateCache) {
        UpdateDemonTownHostInvadeList(res.invade);
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

// The history is not cached: each page goes to the caller, and the notice is the only side effect.
Task<vantel::ResponseGetDemonTownInvadeHistory> Invade::AsyncGetDemonTownInvadeHistory(int page, int count) {
    vantel::ResponseGetDemonTownInvadeHistory res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownInvadeHistory(page, count));
    OnErrorMessage(res.successCode);
    co_return res;
}

Task<vantel::ResponseGetDemonTownInvadeBattleRecord> Invade::AsyncGetDemonTownInvadeBattleRecord(int page,
                                                                                                 int count) {
    return WithNotice(
        vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownInvadeBattleRecord(page, count)));
}

// `OnChange` goes out after the server has answered but before the notice, so listeners that
// reload do so against the new state.
Task<vantel::DemonTownInvadeBattleStatusDto> Invade::AsyncDemonTownInvadeStart(int searchType,
                                                                               int targetCharacterId,
                                                                               int currencyKey) {
    vantel::DemonTownInvadeBattleStatusDto res =
        co_await Calls().AsyncDemonTownInvadeStart(searchType, targetCharacterId, currencyKey);
    // The lists reload whatever the outcome: a refusal often means they are stale.
    OnChange->Emit();
    OnErrorMessage(res.successCode);
    co_return res;
}

Task<vantel::DemonTownInvadeDefenseBattleStatusDto> Invade::AsyncDemonTownInvadeDefenseBattleStart(
    std::string invadeUuid) {
    return KeptDefence(Calls().AsyncDemonTownInvadeDefenseBattleStart(std::move(invadeUuid)));
}

// Leaves the status kept from the start as it was; the outcome of the fight is only in the
// returned answer.
Task<vantel::DemonTownInvadeDefenseBattleStatusDto> Invade::AsyncDemonTownInvadeDefenseBattleFinish(
    std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio) {
    vantel::DemonTownInvadeDefenseBattleStatusDto res =
        co_await Calls().AsyncDemonTownInvadeDefenseBattleFinish(
            std::move(invadeUuid), std::move(invaderHpRatio), std::move(defenderHpRatio));
    OnErrorMessage(res.successCode);
    co_return res;
}

Task<vantel::ResponseBase> Invade::AsyncDemonTownInvadeHelp(std::string invadeUuid, int chatType) {
    return WithNotice(Calls().AsyncDemonTownInvadeHelp(std::move(invadeUuid), chatType));
}

// Shares one stored status with the manual defence, so the later start of either kind overwrites
// the earlier.
Task<vantel::DemonTownInvadeDefenseBattleStatusDto> Invade::AsyncDemonTownInvadeAutoDefenseBattleStart(
    std::string invadeUuid) {
    return KeptDefence(Calls().AsyncDemonTownInvadeAutoDefenseBattleStart(std::move(invadeUuid)));
}

// Its answer is a type of its own and is not stored, unlike that of the matching start.
Task<vantel::DemonTownInvadeAutoDefenseBattleStatusDto> Invade::AsyncDemonTownInvadeAutoDefenseBattleFinish(
    std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio) {
    return WithNotice(Calls().AsyncDemonTownInvadeAutoDefenseBattleFinish(
        std::move(invadeUuid), std::move(invaderHpRatio), std::move(defenderHpRatio)));
}

}  // namespace ember::Player
