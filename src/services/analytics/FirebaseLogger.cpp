/*
 * Turns game events into named parameters and hands them, one a frame, to the analytics service
 * that the logger took over when it was built. A typed logging method first checks its switch, if
 * it has one, then calls `LogEvent`, which appends to `actionQueue` and starts `PostRoutine`
 * unless it is already running. Stage clears go round this queue straight to
 * `SingularEventManager`, held back by the `checkStageClear` flag that `StageClearRoutine` lowers
 * again. The switch table, property providers and cached property values live in `statics`, so the
 * static functions need no logger instance.
 */
#include "services/analytics/FirebaseLogger.h"

#include <array>
#include <map>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/SingularEventManager.h"
#include "services/ports/Player.h"
#include "services/ports/Session.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/ServiceRows.h"
#include "tables/types/GameEventType.h"
#include "tables/types/MailType.h"
#include "tables/values/SummonData.h"
#include "tables/wording/NameTexts.h"

namespace ember {
namespace {

constexpr const char* KEEP_ALIVE_ROW = "keep_alive";
constexpr const char* STAGE_CLEAR_ROW = "stage_clear";
constexpr const char* MISSION_CLEAR_ROW = "mission_clear";
constexpr const char* PLAY_END_ROW = "play_end";
constexpr const char* LEVEL_UP_ROW = "level_up";
constexpr const char* EVENT_ACTION_ROW = "event_action";

// The mission type of each `GameEventType`, by its value.
constexpr std::array MISSION_TYPE_BY_EVENT{LogMissionType::level, LogMissionType::none,
                                           LogMissionType::none,  LogMissionType::none,
                                           LogMissionType::mimic, LogMissionType::fieldboss};

// State that the static functions reach without building the logger. A service can therefore be
// installed, and property providers registered, before the first call to `Instance`.
struct Statics {
    std::unique_ptr<AnalyticsService> installed;
    bool isFirebaseInitDone = false;
    /// Built on first use and kept: rows that arrive later are not seen in this run.
    std::optional<OrderedMap<std::string, vantel::FirebaseEventData>> eventTable;
    // An empty string marks a value that must be computed again; see
    // `RefreshUserPropertyStringValueByKey`.
    std::map<FirebaseUserPropertyKey, std::string> cachedUserProperties;
    std::map<FirebaseUserPropertyKey, FirebaseLogger::UserPropertyProvider> providers;
};

Resettable<Statics> statics;
Resettable<FirebaseLogger> instance;

// Indexes the event rows by `logName`. `TryAdd` keeps the first row when two share a name. Without
// shared data the table stays empty, so each lookup fails and each switch reads as off.
const OrderedMap<std::string, vantel::FirebaseEventData>& EventTable() {
    if (!statics->eventTable) {
        auto& table = statics->eventTable.emplace();
        const auto& data = vantel::VantelStaticData::Get();
        if (data.HasShared()) {
            for (const vantel::FirebaseEventData& row : data.Shared().firebaseEventData) {
                table.TryAdd(row.logName, row);
            }
        }
    }
    return *statics->eventTable;
}

// Null while there is no shared data. `CanPostLog` and `CanSummonLog` both read null as "do not
// log".
const vantel::ContentsLock* FindContentsLock() {
    const auto& data = vantel::VantelStaticData::Get();
    return data.HasShared() ? &*data.Shared().contentsLock : nullptr;
}

// Widens each integer argument to `int64_t`, so ids and small counts reach the parameter as the
// same type.
EventParameter IntegerValue(const char* name, int64_t value) {
    return {name, value};
}

// Makes a `std::string` of C strings such as `AD_CURRENCY` before they go into the parameter.
EventParameter TextValue(const char* name, std::string value) {
    return {name, std::move(value)};
}

/// "[1,2,-1]".
std::string JsonIntegers(const std::vector<int64_t>& values) {
    return "[" + JoinValues(",", values) + "]";
}

}  // namespace

// Moves the installed service out of `statics`, which leaves null there. A service installed after
// this point stays in `statics`, and this logger goes on with the one it has.
FirebaseLogger::FirebaseLogger()
    : service(statics->installed ? std::move(statics->installed) : std::make_unique<LocalAnalytics>()) {}

FirebaseLogger::~FirebaseLogger() = default;

FirebaseLogger& FirebaseLogger::Instance() {
    return *instance;
}

void FirebaseLogger::Install(std::unique_ptr<AnalyticsService> newService) {
    statics->installed = std::move(newService);
}

bool FirebaseLogger::IsFirebaseInitDone() {
    return statics->isFirebaseInitDone;
}

void FirebaseLogger::SetIsFirebaseInitDone(bool isDone) {
    statics->isFirebaseInitDone = isDone;
}

// An event needs a row of its name with `isService` set; a name without a row counts as switched
// off.
bool FirebaseLogger::CanEventLog(const std::string& logName) {
    const vantel::FirebaseEventData* row = EventTable().Find(logName);
    return row && row->isService;
}

// The field is a lock, so its sense is reversed: `firebaseLog` set to true blocks the events,
// false lets them through.
bool FirebaseLogger::CanPostLog() {
    const vantel::ContentsLock* lock = FindContentsLock();
    return lock && !lock->firebaseLog;
}

// Summons have a lock of their own, so they can be silenced while the events behind `CanPostLog`
// still go, and the other way round.
bool FirebaseLogger::CanSummonLog() {
    const vantel::ContentsLock* lock = FindContentsLock();
    return lock && !lock->summonFirebaseLog;
}

void FirebaseLogger::LogUserInflow(int index) {
    if (CanPostLog()) {
        LogEvent(FirebaseLogKey::user_inflow, {IntegerValue("index", index)});
    }
}

// Logs the steps of the very first run only. With no stored key, the first call stores 1 and
// raises both flags, and later calls of that run go on logging until the user state says that the
// first run is over. In a later run the key is already 1 and `isFirstUserInflow` starts false, so
// nothing is logged; once user state exists, the call also marks the first run as ended. No switch
// is asked here, unlike in the overload without a tag.
void FirebaseLogger::LogUserInflow(int index, const std::string& tag) {
    if (Preferences::GetInt(FIRST_USER_INFLOW_KEY) != 1) {
        isFirstUserInflow = true;
        Preferences::SetInt(FIRST_USER_INFLOW_KEY, 1);
        // Written out at once, so that a run that ends early still counts as the first one.
        Preferences::Flush();
        checkUserInflow = true;
    } else if (HasUserState()) {
        // A later run ends the account's first run for good.
        if (!checkUserInflow) {
            SetUserFirstRunFlag(true);
        }
        if (GetUserFirstRunFlag()) {
            isFirstUserInflow = false;
        }
    }
    if (isFirstUserInflow) {
        LogEvent(FirebaseLogKey::user_inflow, {IntegerValue("index", index), TextValue("tag", tag)});
    }
}

// Goes out without asking a switch, so it is logged even before the shared data is there.
void FirebaseLogger::Logd0_flow_check(int index, const std::string& tag) {
    LogEvent(FirebaseLogKey::d0_flow_check, {IntegerValue("index", index), TextValue("tag", tag)});
}

// No switch is asked. The platform and currency are fixed, so `value` must already be an amount in
// `AD_CURRENCY`.
void FirebaseLogger::LogAdImpression(LogAdType type, double value) {
    LogEvent(FirebaseLogKey::ad_impression, {TextValue("type", EnumName(type)),
                                             TextValue("ad_platform", EnumName(LogAdPlatform::applovin_max)),
                                             {"value", value},
                                             TextValue("currency", AD_CURRENCY)});
}

void FirebaseLogger::LogMissionClear(LogMissionType type, const std::string& key, int index) {
    if (CanEventLog(MISSION_CLEAR_ROW)) {
        LogEvent(FirebaseLogKey::mission_clear,
                 {TextValue("type", EnumName(type)), TextValue("key", key), IntegerValue("index", index)});
    }
}

// An event type without a mission type is still logged, as `none`; it is not dropped the way
// `LogLevelUp` drops that source.
void FirebaseLogger::LogMissionClear(GameEventType gameEventType, const std::string& key, int index) {
    LogMissionClear(GetMissionTypeByGameEventType(gameEventType), key, index);
}

void FirebaseLogger::LogPlayStart(const std::string& type, int key, int index) {
    if (CanPostLog()) {
        LogEvent(FirebaseLogKey::play_start,
                 {TextValue("type", type), IntegerValue("key", key), IntegerValue("index", index)});
    }
}

// The stage clear comes first and outside the `play_end` switch, because it has a switch of its
// own and goes to another service. `index` serves as the stage id there.
void FirebaseLogger::LogPlayEnd(const std::string& type, int key, int index, int result) {
    LogStageClear(index);
    if (CanEventLog(PLAY_END_ROW)) {
        LogEvent(FirebaseLogKey::play_end, {TextValue("type", type), IntegerValue("key", key),
                                            IntegerValue("index", index), IntegerValue("result", result)});
    }
}

// Lets one stage clear through, then stays shut until `StageClearRoutine` lowers the flag. Of
// three clears between two ticks only the first is passed on. If `LogStageRoutine` was never
// started, the flag stays up after the first one.
void FirebaseLogger::LogStageClear(int stageId) {
    if (CanEventLog(STAGE_CLEAR_ROW) && !checkStageClear) {
        SingularEventManager::StageClear(stageId);
        checkStageClear = true;
    }
}

// This and the three purchase events below ask no switch, so each call puts an event in the queue.
void FirebaseLogger::LogInAppPurchaseByRedGem(int64_t product_id, int redgem_price, int quantity,
                                              const std::string& product_name) {
    LogEvent(FirebaseLogKey::in_app_purchase_redgem,
             {IntegerValue("product_id", product_id), IntegerValue("redgem_price", redgem_price),
              IntegerValue("quantity", quantity), TextValue("product_name", product_name)});
}

void FirebaseLogger::LogTimeDealPurchase(int64_t product_id, const std::string& product_name,
                                         const std::string& category, int64_t cost_id, int64_t cost_amount,
                                         int quantity) {
    LogEvent(FirebaseLogKey::timedeal_purchase,
             {IntegerValue("product_id", product_id), TextValue("product_name", product_name),
              TextValue("category", category), IntegerValue("cost_id", cost_id),
              IntegerValue("cost_amount", cost_amount), IntegerValue("quantity", quantity)});
}

void FirebaseLogger::LogBeastDemonPackagePurchase(int64_t product_id, const std::string& product_name,
                                                  int64_t cost_id, int64_t cost_amount) {
    LogEvent(FirebaseLogKey::beastDemonPackage_purchase,
             {IntegerValue("product_id", product_id), TextValue("product_name", product_name),
              IntegerValue("cost_id", cost_id), IntegerValue("cost_amount", cost_amount)});
}

void FirebaseLogger::LogFishingEventProductPurchase(int64_t product_id, const std::string& product_name,
                                                    int64_t cost_id, int64_t cost_amount) {
    LogEvent(FirebaseLogKey::fishingEventProduct_purchase,
             {IntegerValue("product_id", product_id), TextValue("product_name", product_name),
              IntegerValue("cost_id", cost_id), IntegerValue("cost_amount", cost_amount)});
}

// `summonType` becomes the name of the event itself, while `type` is sent as a parameter that
// tells what the summon cost.
void FirebaseLogger::LogSummon(FirebaseLogKey summonType, LogSummonCostKey type, Decimal amount,
                               const std::vector<SummonData>& results) {
    if (CanSummonLog()) {
        LogEvent(summonType, SummonParameters(type, amount, results));
    }
}

void FirebaseLogger::LogEnhanceItem(LogEquipType equip_type, LogEnhanceType enhance_type, int64_t item_id,
                                    int before, int after, int result) {
    if (CanPostLog()) {
        LogEvent(
            FirebaseLogKey::item_enhance,
            {TextValue("equip_type", EnumName(equip_type)), TextValue("enhance_type", EnumName(enhance_type)),
             IntegerValue("item_id", item_id), IntegerValue("before", before), IntegerValue("after", after),
             IntegerValue("result", result)});
    }
}

// A level gained from an unmapped source has type `none` and is left out, even when the switch is
// on.
void FirebaseLogger::LogLevelUp(LogSourceType type, int current_level, int amount) {
    if (CanEventLog(LEVEL_UP_ROW) && type != LogSourceType::none) {
        LogEvent(FirebaseLogKey::level_up,
                 {TextValue("type", EnumName(type)), IntegerValue("current_level", current_level),
                  IntegerValue("amount", amount)});
    }
}

void FirebaseLogger::LogKeepAlive(int current_stage_index) {
    if (CanEventLog(KEEP_ALIVE_ROW)) {
        LogEvent(FirebaseLogKey::keep_alive, {IntegerValue("current_stage_index", current_stage_index)});
    }
}

void FirebaseLogger::LogEventAction(const std::string& event_name, const std::string& action_name,
                                    const std::vector<vantel::MailBundleDto>& mailbundles,
                                    int64_t matching_id) {
    if (CanEventLog(EVENT_ACTION_ROW)) {
        LogEvent(FirebaseLogKey::event_action,
                 {TextValue("event_name", event_name), TextValue("action_name", action_name),
                  TextValue("reward", RewardText(mailbundles)), IntegerValue("matching_id", matching_id)});
    }
}

// Asks no switch: callers that need one must check it first. The event is only queued here, so
// calls made before the service is ready are kept in order and sent later.
void FirebaseLogger::LogEvent(FirebaseLogKey key, std::vector<EventParameter> parameters) {
    actionQueue.push_back({key, std::move(parameters)});
    PostLog();
}

// `posting` is raised before the routine starts, so an event logged while the routine runs joins
// the queue and does not start a second sender.
void FirebaseLogger::PostLog() {
    if (!posting) {
        posting = true;
        PostRoutine();
    }
}

// Drains the queue in order, starting once `IsFirebaseInitDone` holds. The queue is checked again
// after each frame, so events added meanwhile are sent by the same run.
Task<> FirebaseLogger::PostRoutine() {
    co_await WaitUntil(&FirebaseLogger::IsFirebaseInitDone);
    while (!actionQueue.empty()) {
        // Taken out of the queue before sending, so an event logged from within `Send`, for
        // example by a property provider, cannot disturb the one in hand.
        const Action action = std::move(actionQueue.front());
        actionQueue.pop_front();
        Send(action);
        co_await NextFrame();
    }
    // Lowered only once the queue is empty; the next `LogEvent` then starts a new run.
    posting = false;
}

// The user id and properties go ahead of the event so that they are in place when it is logged.
// Before the session is loaded there is no character id to send, and the event goes without them.
void FirebaseLogger::Send(const Action& action) {
    if (IsSessionLoaded()) {
        SetUserProperties();
    }
    service->LogEvent(EnumName(action.key), action.parameters);
}

// The interval is read here once and stays the same for the whole loop.
void FirebaseLogger::LogKeepAliveRoutine() {
    if (CanEventLog(KEEP_ALIVE_ROW)) {
        KeepAliveRoutine(ReloadTimeOf(KEEP_ALIVE_ROW), keepAlive.Restart());
    }
}

// Needed for more than one stage clear per logger: without this loop nothing lowers
// `checkStageClear`.
void FirebaseLogger::LogStageRoutine() {
    if (CanEventLog(STAGE_CLEAR_ROW)) {
        StageClearRoutine(ReloadTimeOf(STAGE_CLEAR_ROW), stageClear.Restart());
    }
}

// Logs first and waits afterwards, so one event goes out as soon as the loop starts.
// `LogKeepAlive` checks the switch again each time.
Task<> FirebaseLogger::KeepAliveRoutine(double interval, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        LogKeepAlive(CurrentStageIndex());
        co_await Delay(interval, token);
    }
}

// Waits first, then opens the gate. The ticks run on their own clock, not from the last stage
// clear, so two clears may pass close together when a tick falls between them.
Task<> FirebaseLogger::StageClearRoutine(double interval, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await Delay(interval, token);
        checkStageClear = false;
    }
}

// The fallback of 0 is not reached by the two callers here, since `CanEventLog` has already found
// the row.
float FirebaseLogger::ReloadTimeOf(const std::string& logName) {
    const vantel::FirebaseEventData* row = EventTable().Find(logName);
    return row ? row->reloadTime : 0;
}

// Runs before each event of a loaded session and sends all the properties each time; the cache
// spares the providers from being called again.
void FirebaseLogger::SetUserProperties() {
    service->SetUserId(std::to_string(SessionCharacterId()));
    for (const FirebaseUserPropertyKey key : EnumValues<FirebaseUserPropertyKey>()) {
        SetProperty(key);
    }
}

void FirebaseLogger::SetProperty(FirebaseUserPropertyKey key) {
    service->SetUserProperty(EnumName(key), GetUserPropertyStringValueByKey(key));
}

// Asks the provider once and keeps its answer. A key without a provider caches "-1", which is not
// empty, so a provider registered afterwards is not asked until the key is refreshed. A provider
// that returns an empty string is asked again on each call.
std::string FirebaseLogger::GetUserPropertyStringValueByKey(FirebaseUserPropertyKey key) {
    std::string& cached = statics->cachedUserProperties[key];
    if (cached.empty()) {
        const auto provider = statics->providers.find(key);
        cached = provider == statics->providers.end() ? EmptyPropertyValue : provider->second();
    }
    return cached;
}

void FirebaseLogger::RefreshUserPropertyStringValueByKey(FirebaseUserPropertyKey key) {
    const auto cached = statics->cachedUserProperties.find(key);
    if (cached != statics->cachedUserProperties.end()) {
        cached->second.clear();
    }
}

// `try_emplace` leaves an existing provider in place, so registering a key twice has no effect the
// second time.
void FirebaseLogger::RegisterUserProperty(FirebaseUserPropertyKey key, UserPropertyProvider provider) {
    statics->providers.try_emplace(key, std::move(provider));
}

// Most names match one to one, but `RUNE_DUNGEON` is reported as `accessory_dungeon` and
// `GUILDBOSS_RAID` as `guild_raid`. Contents not listed give `none`, which `LogLevelUp` does not
// log.
LogSourceType FirebaseLogger::GetSourceTypeByThemeData(const ThemeInfoData& themeInfoData) {
    using enum ThemeContentsType;
    switch (themeInfoData.ThemeContentsType) {
        case ADVENTURE:
            return LogSourceType::adventure;
        case THEME_BOSS:
            return LogSourceType::theme_boss;
        case GOLD_DUNGEON:
            return LogSourceType::gold_dungeon;
        case MATERIAL_DUNGEON:
            return LogSourceType::material_dungeon;
        case DARK_TOWER:
            return LogSourceType::dark_tower;
        case DRAGON_DUNGEON:
            return LogSourceType::dragon_dungeon;
        case MIDDLE_BOSS:
            return LogSourceType::middle_boss;
        case RUNE_DUNGEON:
            return LogSourceType::accessory_dungeon;
        case EXP_DUNGEON:
            return LogSourceType::exp_dungeon;
        case WORLD_BOSS:
            return LogSourceType::world_boss;
        case BOSS_RAID:
            return LogSourceType::boss_raid;
        case ORDEAL_DUNGEON:
            return LogSourceType::ordeal_dungeon;
        case GUILDBOSS_RAID:
            return LogSourceType::guild_raid;
        case PROMOTION:
            return LogSourceType::promotion;
        case PVP:
            return LogSourceType::pvp;
        case CovenantofBlood:
            return LogSourceType::blood_covenant;
        case BattleField:
            return LogSourceType::battle_field;
        case Arena:
            return LogSourceType::Arena;
        case FINAL_TOWER:
            return LogSourceType::finalTower;
        default:
            return LogSourceType::none;
    }
}

// Uses the enum's value as an index: 0 gives `level`, 4 `mimic`, 5 `fieldboss`. A value of 6 or
// more lies past the table and gives `none`; a negative one becomes a huge `size_t` and does too.
// The table must keep the order of `GameEventType`.
LogMissionType FirebaseLogger::GetMissionTypeByGameEventType(GameEventType gameEventType) {
    const auto index = static_cast<size_t>(gameEventType);
    return index < MISSION_TYPE_BY_EVENT.size() ? MISSION_TYPE_BY_EVENT[index] : LogMissionType::none;
}

// The same bar separates name from count and entry from entry, so fields are told apart by
// position: names at even places, counts at odd ones.
std::string FirebaseLogger::RewardText(const std::vector<vantel::MailBundleDto>& mailbundles) {
    std::vector<std::string> pieces;
    for (const vantel::MailBundleDto& entry : mailbundles) {
        pieces.push_back(Format("{0}|{1}",
                                CommonUI::GetItemName(entry.itemId, static_cast<MailType>(entry.mailType)),
                                entry.itemCount));
    }
    return Join("|", pieces);
}

// Packs the distinct result ids and their counts into lists of fixed length. Results 7, 5, 7 give
// `result_0` = "[7,5,-1,...]" and `result_count_0` = "[2,1,-1,...]", where the same position in
// both lists belongs to the same id. With no results only `type` and `amount` are sent.
std::vector<EventParameter> FirebaseLogger::SummonParameters(LogSummonCostKey type, Decimal amount,
                                                             const std::vector<SummonData>& results) {
    std::vector<int64_t> ids;
    std::map<int64_t, int64_t> counts;
    for (const SummonData& result : results) {
        // The count is 0 only at the first sight of an id, so `ids` holds each id once, in order
        // of appearance, which the sorted map would lose.
        if (counts[result.Id]++ == 0) {
            ids.push_back(result.Id);
        }
    }

    // Rounds up: 18 ids make (18 + 17) / 18 = 1 group, 19 make 36 / 18 = 2.
    const size_t groups = (ids.size() + SUMMON_GROUP_SIZE - 1) / SUMMON_GROUP_SIZE;
    std::vector<EventParameter> idParameters;
    std::vector<EventParameter> countParameters;
    for (size_t group = 0; group < groups; ++group) {
        // Filled with `NO_RESULT` beforehand, so a last group that is not full keeps its length:
        // with 20 ids, group 1 has two real slots and sixteen of -1.
        std::vector<int64_t> groupIds(SUMMON_GROUP_SIZE, NO_RESULT);
        std::vector<int64_t> groupCounts(SUMMON_GROUP_SIZE, NO_RESULT);
        for (size_t slot = 0; slot < SUMMON_GROUP_SIZE && group * SUMMON_GROUP_SIZE + slot < ids.size();
             ++slot) {
            groupIds[slot] = ids[group * SUMMON_GROUP_SIZE + slot];
            groupCounts[slot] = counts[groupIds[slot]];
        }
        idParameters.push_back({Format("result_{0}", group), JsonIntegers(groupIds)});
        countParameters.push_back({Format("result_count_{0}", group), JsonIntegers(groupCounts)});
    }

    // All id lists come before all count lists, with `amount` last.
    std::vector<EventParameter> parameters{TextValue("type", EnumName(type))};
    parameters.insert(parameters.end(), idParameters.begin(), idParameters.end());
    parameters.insert(parameters.end(), countParameters.begin(), countParameters.end());
    // Sent as text with the fraction cut off, so 2.9 becomes "2".
    parameters.push_back(TextValue("amount", Truncate(amount).ToString()));
    return parameters;
}

}  // namespace ember
