/*
 * Keeps the client's picture of the labyrinth and wraps the server calls that read or change it. A
 * call goes out through LabyrinthCalls, and a successful answer is written into the shared static
 * caches where it carries something to keep. Actions then raise OnChange if the caller wants it,
 * and pass the result code to OnErrorMessage. Caches must be written before OnChange is raised,
 * since listeners may read them at once. Several actions change no cache, so new values arrive
 * only with the next fetch. The reward calls chain into one another and normally end with a fresh
 * fetch of the gates.
 */
#include "player/models/labyrinth/Labyrinth.h"

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/TimeLeft.h"
#include "player/UserInfoManager.h"
#include "player/ports/ResultScreens.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/labyrinth/LabyrinthCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

// Translates the answer to the last gate battle start for the fight. The static object is filled
// again on each call, so a kept reference changes with it.
const DemonTownGateBattleStatus& GateBattleStatus() {
    static DemonTownGateBattleStatus status;
    const vantel::DemonTownGateBattleStatusDto& started = *Player::Labyrinth::DemonTownGateBattleStatus;
    // An empty recordUuid means that no battle record is held, and the ratio is then FULL_HP_RATIO
    // instead of the one in the answer. The debuff counts are taken over in either case.
    status = {.attackerDebuffCount = started.attackerDebuffCount,
              .defenderDebuffCount = started.defenderDebuffCount,
              .currentHpRatio = started.recordUuid.empty() ? DemonTownGateBattleStatus::FULL_HP_RATIO
                                                           : started.currentHpRatio};
    return status;
}

}  // namespace ember

namespace ember::Player {

namespace {

constexpr TextId HISTORY_ATTACK_TEXT{22038};
constexpr TextId HISTORY_MOVED_TEXT{22039};
constexpr TextId GENERIC_ERROR_TEXT{11375};
constexpr TextId EXPEDITION_REWARD_TITLE_TEXT{22100};
constexpr TextId EXPEDITION_REWARD_DESC_TEXT{22110};
constexpr TextId SEASON_REWARD_TITLE_TEXT{22111};
constexpr TextId SEASON_REWARD_DESC_TEXT{12219};
constexpr float RESULT_DELAY_SECONDS = 0.1f;

// The values that the type of a history record is compared with; GetHistoryMessage gives an empty
// text for others.
enum HistoryType {
    ATTACKED = 0,
    MOVED = 1,
    LAST_DEFENDER_FELL = 2
};

/// The notice of each refusal the labyrinth's server gives; any other code shows the generic text.
constexpr std::pair<int, int> ERROR_TEXTS[] = {
    {400, 22067}, {402, 22068}, {403, 22069}, {404, 22146}, {408, 22043}, {409, 22044}, {413, 22072},
    {414, 22073}, {415, 22079}, {416, 22079}, {418, 10579}, {419, 21435}, {424, 22074}, {425, 22075},
    {426, 22076}, {427, 22146}, {429, 22071}, {436, 22077}, {437, 22078}, {438, 22079}, {439, 22049},
};

LabyrinthCalls& Calls() {
    return QXVantelManager::Instance().Of<LabyrinthCalls>();
}

// Builds new caches in the order of the records. Whoever still holds a cache of the former list
// keeps it alive, but later updates no longer reach it.
Labyrinth::ExpeditionList CachesOf(const std::vector<vantel::DemonTownLabyrinthMainExpeditionsDto>& records) {
    Labyrinth::ExpeditionList caches;
    for (const vantel::DemonTownLabyrinthMainExpeditionsDto& record : records) {
        caches.push_back(std::make_shared<LabyrinthExpeditionCache>(record));
    }
    return caches;
}

// Both conditions must hold: a refused call changed nothing to announce, and a caller can pass
// false for runOnChange to do without the signal.
void RaiseWhen(bool success, bool runOnChange) {
    if (success && runOnChange) {
        Labyrinth::OnChangeLabyrinth();
    }
}

/// What closes the season's rewards: the expedition's rewards when they wait, or a fresh look at the
/// labyrinth.
void AfterSeasonReward() {
    // The flag is read when this runs, not when the season rewards were requested. Either task is
    // dropped without waiting for it. The reward branch needs no fetch of its own, because a
    // successful receipt fetches the gates itself.
    if (*Labyrinth::CanReceiveExpeditionReward) {
        (void)Labyrinth::AsyncDemonTownLabyrinthExpeditionRewardReceive();
    } else {
        (void)Labyrinth::AsyncGetDemonTownLabyrinthGateAll();
    }
}

}  // namespace

// The server's text is stored unchanged and converted at each reading, as in
// DefenseCoolDownEndTime.
DateTime Labyrinth::ExpeditionCoolDownEndTime() {
    return GameExtensions::KstOfUtcTextOrNow(*expeditionCoolDownEndTime);
}

DateTime Labyrinth::DefenseCoolDownEndTime() {
    return GameExtensions::KstOfUtcTextOrNow(*defenseCoolDownEndTime);
}

// Only the reward table is prepared here; gates, souls and expeditions stay as they are until
// their first fetch. Nothing is awaited, and the co_return makes this a coroutine that matches its
// Task return type.
Task<> Labyrinth::Init() {
    InitSoulExpeditionReward();
    co_return;
}

// Clears the list and the map first, so that a repeated Init does not append the rows a second
// time. Both hold the same cache object for a row.
void Labyrinth::InitSoulExpeditionReward() {
    SoulExpeditionRewardCaches->clear();
    SoulExpeditionRewardBySoulIdMap->Clear();
    for (const vantel::DemonTownLabyrinthSoulExpeditionRewardData& row :
         SharedData().demonTownLabyrinthSoulExpeditionRewardData) {
        auto cache = std::make_shared<SoulExpeditionRewardCache>(row);
        SoulExpeditionRewardCaches->push_back(cache);
        SoulExpeditionRewardBySoulIdMap->Set(row.soulId, cache);
    }
}

void Labyrinth::OnChangeLabyrinth() {
    OnChange->Emit();
}

// Takes over a complete answer: season, own status, own expeditions and gates are replaced, not
// merged. Gate caches from before are no longer in the list or the map, so a holder has to look
// its gate up again. GateExpeditionCaches and the soul caches are not part of this answer and stay
// untouched.
void Labyrinth::UpdateDemonTownLabyrinthStatus(const vantel::ResponseGetLabyrinthGateAll& statusData) {
    LastSeasonStatusCache = std::make_shared<SeasonStatusCache>(statusData.seasonInfo);
    LastStatusCache = std::make_shared<StatusCache>(statusData.myStatus);
    MyExpeditionCaches = CachesOf(statusData.myExpedition);
    GateCaches->clear();
    LabyrinthGateByGateIdMap->Clear();
    for (const vantel::DemonTownLabyrinthGateDto& gate : statusData.gateStatus) {
        // The list and the map share one object per gate, so a change made through the map also
        // shows in the list.
        auto cache = std::make_shared<LabyrinthGateCache>(gate);
        GateCaches->push_back(cache);
        LabyrinthGateByGateIdMap->TryAdd(gate.gateId, cache);
    }
    CanReceiveSeasonReward = statusData.canReceiveSeasonReward;
    CanReceiveExpeditionReward = statusData.canReceiveExpeditionReward;
    OpenedSubslotCount = statusData.openedSubslotCount;
    MaxSubslotCount = statusData.maxSubslotCount;
    LastGateHistory = statusData.lastGateHistory;
    canExpeditionAction = statusData.canExpeditionAction;
    expeditionCoolDownEndTime = statusData.expeditionCoolDownEndTime;
    canDefenseAction = statusData.canDefenseAction;
    defenseCoolDownEndTime = statusData.defenseCoolDownEndTime;
}

// Takes over the answer about a single gate. The own status and GateExpeditionCaches are replaced,
// so the latter holds the expeditions of the gate last asked about. The other gates, the season
// and the reward flags keep their values.
void Labyrinth::UpdateDemonTownLabyrinthGateStatus(const vantel::ResponseGetLabyrinthGateDetail& statusData) {
    LastStatusCache = std::make_shared<StatusCache>(statusData.myStatus);
    GateExpeditionCaches = CachesOf(statusData.expeditions);
    const vantel::DemonTownLabyrinthGateDto& gate = statusData.gateStatus;
    // A known gate is updated in place, which keeps the cache that others may hold current and its
    // position in the list unchanged. An unknown gate is appended, and has to go into both the
    // list and the map to be found either way.
    if (std::shared_ptr<LabyrinthGateCache>* known = LabyrinthGateByGateIdMap->Find(gate.gateId)) {
        (*known)->UpdateData(gate);
    } else {
        auto cache = std::make_shared<LabyrinthGateCache>(gate);
        GateCaches->push_back(cache);
        LabyrinthGateByGateIdMap->Add(gate.gateId, cache);
    }
    canDefenseAction = statusData.canDefenseAction;
    defenseCoolDownEndTime = statusData.defenseCoolDownEndTime;
}

// The sign of soulId chooses between replacing and merging. With -1 and three records, the old
// souls are dropped and three caches remain. With 7, the records received are merged into the
// present caches, and souls that the answer does not mention keep theirs. Within the merge each
// record is matched by its own soulId, not by the argument.
void Labyrinth::UpdateDemonTownLabyrinthSouls(const vantel::ResponseGetLabyrinthSoul& res, int soulId) {
    if (soulId < 0) {
        SoulCaches->clear();
        LabyrinthSoulBySoulIdMap->Clear();
        for (const vantel::DemonTownLabyrinthMainExpeditionsDto& record : res.souls) {
            auto cache = std::make_shared<LabyrinthExpeditionCache>(record);
            SoulCaches->push_back(cache);
            LabyrinthSoulBySoulIdMap->TryAdd(record.soulId, cache);
        }
        // Returning here keeps the records just stored from being merged a second time below.
        return;
    }
    for (const vantel::DemonTownLabyrinthMainExpeditionsDto& record : res.souls) {
        // Updating the known object, not replacing it, lets holders of the cache see the new
        // values.
        if (std::shared_ptr<LabyrinthExpeditionCache>* known =
                LabyrinthSoulBySoulIdMap->Find(record.soulId)) {
            (*known)->UpdateData(record);
        } else {
            auto cache = std::make_shared<LabyrinthExpeditionCache>(record);
            SoulCaches->push_back(cache);
            LabyrinthSoulBySoulIdMap->Add(record.soulId, cache);
        }
    }
}

// Builds the line for one history record. Types 0 and 2 share a text that takes the attacker's
// server, the nickname, the server attacked and the gate; type 1 takes the new server before the
// old one. The argument order must fit the placeholders of the texts. Gate numbers count from 0 in
// the record and from 1 on screen, so gateNumber 0 is shown as 1.
std::string Labyrinth::GetHistoryMessage(const vantel::DemonTownLabyrinthHistoryDto& data) {
    switch (data.type) {
        case ATTACKED:
        case LAST_DEFENDER_FELL:
            return Localization::Dev(
                HISTORY_ATTACK_TEXT,
                GameExtensions::ToServerFormString(data.lastAttackerProfile.languageDivisionServerId),
                data.lastAttackerProfile.nickname,
                GameExtensions::ToServerFormString(data.fromLanguageDivisionServerId), data.gateNumber + 1);
        case MOVED:
            return Localization::Dev(
                HISTORY_MOVED_TEXT, GameExtensions::ToServerFormString(data.toLanguageDivisionServerId),
                GameExtensions::ToServerFormString(data.fromLanguageDivisionServerId), data.gateNumber + 1);
        default:
            return "";
    }
}

// Callers pass the result code without checking it first, since 0 shows nothing. Code 404 finds
// text 22146 in the table, while a code that is not listed, such as 500, keeps the generic text
// 11375.
void Labyrinth::OnErrorMessage(int successCode) {
    if (successCode == 0) {
        return;
    }
    int text = GENERIC_ERROR_TEXT.value;
    // The loop needs no early exit, because no code occurs twice in the table.
    for (const auto& [code, id] : ERROR_TEXTS) {
        if (code == successCode) {
            text = id;
        }
    }
    UINoticeManager::ShowDefaultNotice(TextId{text});
}

// Replaces the caches only on success, so after a refusal the last known state stays readable.
// Neither a notice nor OnChange follows; the caller has to judge the returned answer.
Task<vantel::ResponseGetLabyrinthGateAll> Labyrinth::AsyncGetDemonTownLabyrinthGateAll() {
    vantel::ResponseGetLabyrinthGateAll res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownLabyrinthGateAll());
    if (res.IsSuccess()) {
        UpdateDemonTownLabyrinthStatus(res);
    }
    co_return res;
}

// Follows the same pattern as the fetch of all gates: a refusal leaves the caches alone and shows
// no notice.
Task<vantel::ResponseGetLabyrinthGateDetail> Labyrinth::AsyncGetDemonTownLabyrinthGateDetail(int gateId) {
    vantel::ResponseGetLabyrinthGateDetail res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownLabyrinthGateDetail(gateId));
    if (res.IsSuccess()) {
        UpdateDemonTownLabyrinthGateStatus(res);
    }
    co_return res;
}

// Hands the task straight through. The page is not cached, and a refusal is visible only in the
// answer.
Task<vantel::ResponseGetDemonTownLabyrinthHistory> Labyrinth::AsyncGetDemonTownLabyrinthHistory(int page,
                                                                                                int count) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownLabyrinthHistory(page, count));
}

// Does not store the new expedition: the answer goes to the caller, and the caches show the
// expedition only after another fetch. The finish and the sub-expedition start below work the same
// way.
Task<vantel::ResponseGetLabyrinthGateExpedition> Labyrinth::AsyncDemonTownLabyrinthGateExpeditionStart(
    int gateId, int soulId, int slotNumber, bool runOnChange) {
    vantel::ResponseGetLabyrinthGateExpedition res =
        co_await Calls().AsyncDemonTownLabyrinthGateExpeditionStart(gateId, soulId, slotNumber);
    RaiseWhen(res.IsSuccess(), runOnChange);
    OnErrorMessage(res.successCode);
    co_return res;
}

// The reward in the answer is only returned. Unlike
// AsyncDemonTownLabyrinthExpeditionRewardReceive, this adds no items and opens no result screen.
Task<vantel::DemonTownLabyrinthExpeditionRewardDto> Labyrinth::AsyncDemonTownLabyrinthGateExpeditionFinish(
    std::string expeditionUuid, bool runOnChange) {
    vantel::DemonTownLabyrinthExpeditionRewardDto res =
        co_await Calls().AsyncDemonTownLabyrinthGateExpeditionFinish(expeditionUuid);
    RaiseWhen(res.IsSuccess(), runOnChange);
    OnErrorMessage(res.successCode);
    co_return res;
}

Task<vantel::ResponseGetLabyrinthGateExpedition> Labyrinth::AsyncDemonTownLabyrinthGateSubExpeditionStart(
    std::string mainExpeditionUuid, int soulId, bool runOnChange) {
    vantel::ResponseGetLabyrinthGateExpedition res =
        co_await Calls().AsyncDemonTownLabyrinthGateSubExpeditionStart(mainExpeditionUuid, soulId);
    RaiseWhen(res.IsSuccess(), runOnChange);
    OnErrorMessage(res.successCode);
    co_return res;
}

// Besides the souls, a successful answer renews the expedition flag and its cool-down text, which
// the fetch of all gates writes too; the later answer wins. A negative soulId asks for a full
// replacement in UpdateDemonTownLabyrinthSouls. Unlike the gate fetches, this one shows a notice
// on refusal.
Task<vantel::ResponseGetLabyrinthSoul> Labyrinth::AsyncGetDemonTownLabyrinthSoul(int soulId) {
    vantel::ResponseGetLabyrinthSoul res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownLabyrinthSoul(soulId));
    if (res.IsSuccess()) {
        UpdateDemonTownLabyrinthSouls(res, soulId);
        canExpeditionAction = res.canExpeditionAction;
        expeditionCoolDownEndTime = res.expeditionCoolDownEndTime;
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

// The answer has the type of a full gate fetch, but only its two subslot numbers are taken over;
// gates and own status keep their values.
Task<vantel::ResponseGetLabyrinthGateAll> Labyrinth::AsyncDemonTownLabyrinthSubslotOpen(bool runOnChange) {
    vantel::ResponseGetLabyrinthGateAll res = co_await Calls().AsyncDemonTownLabyrinthSubslotOpen();
    if (res.IsSuccess()) {
        MaxSubslotCount = res.maxSubslotCount;
        OpenedSubslotCount = res.openedSubslotCount;
    }
    // Has to come after the two assignments, so that listeners read the new counts.
    RaiseWhen(res.IsSuccess(), runOnChange);
    OnErrorMessage(res.successCode);
    co_return res;
}

// Changes neither the soul caches nor the item counts here. A listener of OnChange that wants the
// new values has to fetch them.
Task<vantel::ResponseBase> Labyrinth::AsyncUseStaminaPotion(int useCount, int soulId, bool runOnChange) {
    vantel::ResponseBase res = co_await Calls().AsyncUseStaminaPotion(useCount, soulId);
    RaiseWhen(res.IsSuccess(), runOnChange);
    OnErrorMessage(res.successCode);
    co_return res;
}

// Collects the waiting expedition rewards, credits and shows them, then fetches the gates, which
// also renews CanReceiveExpeditionReward. A refusal ends after the notice, with no items and no
// fetch. The caller receives only the ResponseBase, not the list of rewards.
Task<vantel::ResponseBase> Labyrinth::AsyncDemonTownLabyrinthExpeditionRewardReceive() {
    const vantel::DemonTownLabyrinthExpeditionRewardDto res =
        co_await Calls().AsyncDemonTownLabyrinthExpeditionRewardReceive();
    if (!res.IsSuccess()) {
        OnErrorMessage(res.successCode);
        co_return res;
    }
    // A success without rewards opens no result screen, but the gates are still fetched below.
    if (!res.rewardedCurrency.empty()) {
        std::vector<DropItemData> rewards;
        for (const vantel::DemonTownLabyrinthExpeditionRewardItemDto& item : res.rewardedCurrency) {
            // Credits each entry to the local items and lists the same amount for the screen. Two
            // entries with the same key are added one after the other and appear as two rewards.
            UserInfoManager::Instance().Items().AddItemCount(item.currencyKey, Decimal(item.obtainAmount),
                                                             LogSourceType::demon_town_labyrinth_Expedition);
            rewards.emplace_back(item.currencyKey, Decimal(item.obtainAmount));
        }
        ResultScreens::ShowBulkUpgradeResult(rewards, EXPEDITION_REWARD_TITLE_TEXT,
                                             EXPEDITION_REWARD_DESC_TEXT, RESULT_DELAY_SECONDS);
    }
    // Waited for, so that a caller who awaits this method finds the caches renewed if the fetch
    // succeeded.
    co_await AsyncGetDemonTownLabyrinthGateAll();
    co_return res;
}

// Collects the season's rewards. With rewards to show, the next step is left to AfterSeasonReward,
// which the result screen receives as its callback, and this task finishes without waiting for it.
// The caches may therefore still hold the old state when the caller continues.
Task<vantel::ResponseBase> Labyrinth::AsyncDemonTownLabyrinthSeasonRewardReceive() {
    const vantel::ResponseDemonTownLabyrinthRewardReceive res =
        co_await Calls().AsyncDemonTownLabyrinthSeasonRewardReceive();
    if (!res.IsSuccess()) {
        OnErrorMessage(res.successCode);
        co_return res;
    }
    // Without bundles there is no screen to carry the callback, so the gates are fetched directly.
    // Expedition rewards that also wait are not requested on this path.
    if (res.rewardedMailBundleIds.empty()) {
        co_await AsyncGetDemonTownLabyrinthGateAll();
        co_return res;
    }
    ResultScreens::ShowBulkUpgradeResult(GameExtensions::GrantedBundleRewards(res.rewardedMailBundleIds),
                                         Localization::Dev(SEASON_REWARD_TITLE_TEXT),
                                         Localization::Dev(SEASON_REWARD_DESC_TEXT), RESULT_DELAY_SECONDS,
                                         AfterSeasonReward);
    co_return res;
}

// Stores the answer for GateBattleStatus, which the fight reads.
Task<vantel::DemonTownGateBattleStatusDto> Labyrinth::AsyncDemonTownGateBattleStart(int gateId) {
    vantel::DemonTownGateBattleStatusDto res = co_await Calls().AsyncDemonTownGateBattleStart(gateId);
    // Stored whether or not the start succeeded, so a refused start also replaces the data of the
    // battle before. It is a copy, as res is still needed below.
    DemonTownGateBattleStatus = res;
    OnErrorMessage(res.successCode);
    co_return res;
}

// Reports the result with both ratios as texts. The stored start of the battle is left as it was,
// so GateBattleStatus keeps giving its values until the next start.
Task<vantel::DemonTownGateBattleStatusDto> Labyrinth::AsyncDemonTownGateBattleFinish(
    std::string recordUuid, std::string currentHpRatio, std::string attackerHpRatio) {
    vantel::DemonTownGateBattleStatusDto res =
        co_await Calls().AsyncDemonTownGateBattleFinish(recordUuid, currentHpRatio, attackerHpRatio);
    OnErrorMessage(res.successCode);
    co_return res;
}

// Writes the attacker data of a battle answer into the present status object, so its holders see
// the change. Without a status, or with one that has no attacker data, that part of the answer is
// dropped. The detail, join and order calls share this step.
void Labyrinth::UpdateAttackerStatus(const vantel::ResponseGetDemonTownGateBattleDetail& res) {
    const std::shared_ptr<StatusCache>& status = *LastStatusCache;
    if (status && status->HasAttackerData()) {
        status->UpdateLastIncreasingOrderTime(res.lastIncreasingOrderTime);
        status->UpdateAttackerStatus(res.attackerStatus);
    }
}

// Also renews the defence flag and its cool-down text, which both gate fetches write as well.
// Refusals show no notice.
Task<vantel::ResponseGetDemonTownGateBattleDetail> Labyrinth::AsyncGetDemonTownGateBattleDetail(int gateId) {
    vantel::ResponseGetDemonTownGateBattleDetail res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownGateBattleDetail(gateId));
    if (res.IsSuccess()) {
        UpdateAttackerStatus(res);
        canDefenseAction = res.canDefenseAction;
        defenseCoolDownEndTime = res.defenseCoolDownEndTime;
    }
    co_return res;
}

// gateCache must not be null, as its gate id is read before the call goes out. The shared pointer
// is taken by value, so the cache stays alive while the answer is awaited.
Task<vantel::ResponseGetDemonTownGateBattleDetail> Labyrinth::AsyncDemonTownGateBattleDefenseJoin(
    std::shared_ptr<LabyrinthGateCache> gateCache, bool runOnChange) {
    vantel::ResponseGetDemonTownGateBattleDetail res =
        co_await Calls().AsyncDemonTownGateBattleDefenseJoin(gateCache->GateId());
    if (res.IsSuccess()) {
        UpdateAttackerStatus(res);
        // Adjusts the count on the spot with 1, and the cancel below with -1, so the gate shows
        // the change without another fetch. This precedes the signal for the same reason as in the
        // subslot call.
        gateCache->UpdateDefenderCount(1);
    }
    RaiseWhen(res.IsSuccess(), runOnChange);
    OnErrorMessage(res.successCode);
    co_return res;
}

// Of the full answer only myStatus is used, and only if a status with attacker data is held; the
// gates in it are not read. As with joining, gateCache must not be null.
Task<vantel::ResponseGetLabyrinthGateAll> Labyrinth::AsyncDemonTownGateBattleDefenseCancel(
    std::shared_ptr<LabyrinthGateCache> gateCache, bool runOnChange) {
    vantel::ResponseGetLabyrinthGateAll res =
        co_await Calls().AsyncDemonTownGateBattleDefenseCancel(gateCache->GateId());
    if (res.IsSuccess()) {
        const std::shared_ptr<StatusCache>& status = *LastStatusCache;
        if (status && status->HasAttackerData()) {
            status->UpdateStatus(res.myStatus);
        }
        gateCache->UpdateDefenderCount(-1);
    }
    RaiseWhen(res.IsSuccess(), runOnChange);
    OnErrorMessage(res.successCode);
    co_return res;
}

// Raises no OnChange and has no parameter for it, so the caller has to refresh its own view after
// the attacker data was updated.
Task<vantel::ResponseGetDemonTownGateBattleDetail> Labyrinth::AsyncDemonTownGateBattleDefenseOrder(
    int gateId) {
    vantel::ResponseGetDemonTownGateBattleDetail res =
        co_await Calls().AsyncDemonTownGateBattleDefenseOrder(gateId);
    if (res.IsSuccess()) {
        UpdateAttackerStatus(res);
    }
    OnErrorMessage(res.successCode);
    co_return res;
}

// As with the stamina potion, success changes no cache here and is only announced through
// OnChange.
Task<vantel::ResponseBase> Labyrinth::AsyncUseResurrectionElixir(int useAmount, int targetType,
                                                                 bool runOnChange) {
    vantel::ResponseBase res = co_await Calls().AsyncUseResurrectionElixir(useAmount, targetType);
    RaiseWhen(res.IsSuccess(), runOnChange);
    OnErrorMessage(res.successCode);
    co_return res;
}

// This and the remaining queries are no coroutines: they return the wrapped task directly, cache
// nothing and show no notice, so pages and refusals are for the caller to handle.
Task<vantel::ResponseGetDemonTownLabyrinthBattleRecord> Labyrinth::AsyncGetDemonTownLabyrinthGateBattleRecord(
    int gateId, int page, int count) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetDemonTownLabyrinthGateBattleRecord(gateId, page, count));
}

Task<vantel::ResponseGetDemonTownLabyrinthBattleRecord>
Labyrinth::AsyncGetDemonTownLabyrinthMyGateBattleRecord(int page, int count) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownLabyrinthMyGateBattleRecord(page, count));
}

// The three rankings differ only in the call they make; start and stop are passed on unchecked.
Task<vantel::DemonTownLabyrinthRankingDto> Labyrinth::AsyncGetDemonTownLabyrinthCoinRank(int start,
                                                                                         int stop) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownLabyrinthCoinRank(start, stop));
}

Task<vantel::DemonTownLabyrinthRankingDto> Labyrinth::AsyncGetDemonTownLabyrinthAttackerRank(int start,
                                                                                             int stop) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownLabyrinthAttackerRank(start, stop));
}

Task<vantel::DemonTownLabyrinthRankingDto> Labyrinth::AsyncGetDemonTownLabyrinthDefenderRank(int start,
                                                                                             int stop) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownLabyrinthDefenderRank(start, stop));
}

}  // namespace ember::Player
