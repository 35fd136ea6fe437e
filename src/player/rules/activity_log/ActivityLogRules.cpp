/*
 * Logs what the player does as running totals, totals per item, purchases keyed by time and error
 * texts, and removes old entries. The activity type decides which container an entry goes to, and
 * only types without a case of their own add to the totals that GetUserActivityLogData reads.
 * Times come from the server's clock both when an entry is written and when its age is tested, so
 * the two can be compared. The cleanup also covers the ids of received public mails, which are
 * kept in the sub data record.
 */
#include "player/rules/activity_log/ActivityLogRules.h"

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"

namespace ember {
namespace {

constexpr int STORE_PURCHASE_DAYS = 7;
constexpr int BLACK_MARKET_PURCHASE_DAYS = 30;
constexpr int PUBLIC_MAIL_DAYS = 60;

}  // namespace

ActivityLogRules& PlayerState::ActivityLog() {
    return Rule<ActivityLogRules>();
}

void ActivityLogRules::AddUserActivityLog(ActivityType type, Decimal value, int timeOffset) {
    UserActivityLogGroupData& log = records.activityLogGroupInfo;
    switch (type) {
        case ActivityType::BUY_BLACK_MARKET_ITEM:
            DebugWrapper::Log("암시장 유저 로그를 기록합니다");
            // The time is the key, and TryAdd does not replace an entry. Purchases logged at the
            // same tick therefore need different offsets, which are counted in ticks, for each to
            // be kept.
            log.BlackMarketItemMap.TryAdd(services.ServerTimeTick() + timeOffset, value.ToInt64());
            break;
        case ActivityType::BUY_STORE_ITEM:
            DebugWrapper::Log("상점 유저 로그를 기록합니다");
            log.BuyStoreItemMap.TryAdd(services.ServerTimeTick() + timeOffset, value.ToInt64());
            break;
        case ActivityType::SELLED_EXCHANGE_ITEM_DBKEY:
            log.SelledExchangeDBKeySet.Add(value.ToInt64());
            break;
        default:
            // Replaces the entry with the old total plus the new value: 5 already logged and a
            // value of 3 store 8. A type without an entry starts from the default value.
            log.ActivityLogMap.Set(type, {type, GetUserActivityLogData(type) + value});
            break;
    }
    services.Save(LocalSaveDataType::ACTIVITY_LOG);
}

void ActivityLogRules::AddUserActivityLog(ActivityType type, const std::string& log) {
    // Only this one type has a text log; for the others an error is logged and nothing is stored.
    if (type != ActivityType::FIREBASE_GET_RESPONSE_ERROR_TYPE) {
        DebugWrapper::LogError("해당 메서드 대신 다른 메서드로 로그를 기록해주세요");
        return;
    }

    // The record is marked only when the text was added; a second error at the same tick leaves
    // the first in place.
    if (records.activityLogGroupInfo.FirebaseErrorLogMap.TryAdd(services.ServerTimeTick(), log)) {
        services.Save(LocalSaveDataType::ACTIVITY_LOG);
    }
}

void ActivityLogRules::AddUserActivityItemLog(ActivityType type, int64_t itemId, Decimal value) {
    if (type == ActivityType::ADDED_TOTAL_ITEM) {
        records.activityLogGroupInfo.AddedTotalItemMap[itemId] += value;
    } else if (type == ActivityType::USED_TOTAL_ITEM) {
        records.activityLogGroupInfo.UsedTotalItemMap[itemId] += value;
    }
    services.Save(LocalSaveDataType::ACTIVITY_LOG);
}

Decimal ActivityLogRules::GetUserActivityLogData(ActivityType type) const {
    return records.activityLogGroupInfo.ActivityLogMap.ValueOr(type).ActivityValue;
}

Decimal ActivityLogRules::GetUserAddedTotalItemCount(int64_t itemId) const {
    return records.activityLogGroupInfo.AddedTotalItemMap.ValueOr(itemId);
}

Decimal ActivityLogRules::GetUserUsedTotalItemCount(int64_t itemId) const {
    return records.activityLogGroupInfo.UsedTotalItemMap.ValueOr(itemId);
}

void ActivityLogRules::RemoveExpiredActivityLog() {
    UserActivityLogGroupData& log = records.activityLogGroupInfo;
    // These keys carry no time that could be tested, so the whole set is emptied at each cleanup.
    log.SelledExchangeDBKeySet.Clear();
    RemoveUserActivityLogMap(log.BuyStoreItemMap, STORE_PURCHASE_DAYS);
    RemoveUserActivityLogMap(log.BlackMarketItemMap, BLACK_MARKET_PURCHASE_DAYS);

    // The id of a public mail is the tick at which it was made.
    OrderedSet<int64_t>& mailIds = records.userSubDataInfo.ReceivedPublicMailIdSet;
    // The loop runs over a separate vector of the ids, so removing from the set does not disturb
    // it.
    for (const int64_t id : mailIds.ToVector()) {
        if (IsOlderThan(id, PUBLIC_MAIL_DAYS)) {
            mailIds.Remove(id);
        }
    }

    // Both records are marked because the mail ids belong to the sub data and the purchases to the
    // activity log.
    services.Save(LocalSaveDataType::SUB_DATA);
    services.Save(LocalSaveDataType::ACTIVITY_LOG);
}

void ActivityLogRules::RemoveUserActivityLogMap(OrderedMap<int64_t, int64_t>& purchases, int days) const {
    for (const int64_t tick : purchases.Keys()) {
        // The key is the purchase time plus its offset, so the age can be told without reading the
        // value.
        if (IsOlderThan(tick, days)) {
            purchases.Remove(tick);
        }
    }
}

bool ActivityLogRules::IsOlderThan(int64_t tick, int days) const {
    // The limit itself counts as expired: with 7 days, an entry exactly 7 days old is removed, and
    // one a single tick younger stays.
    return tick <= services.ServerTimeTick() - TimeSpan::FromDays(days).Ticks();
}

}  // namespace ember
