#include "session/covenant/CovenantCalls.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/base/MathUtil.h"
#include "sdk/cloud/covenant/CovenantRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/notifications/LocalPushManager.h"
#include "session/QXVantelManager.h"
#include "session/ports/CovenantPlayer.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/NotificationRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/SharedRowTexts.h"

namespace ember {

namespace {

using vantel::BuffType;
using vantel::CovenantRequests;

constexpr int64_t HOURS_PER_DAY = 24;
constexpr int64_t MINUTES_PER_HOUR = 60;
constexpr int64_t MINUTES_PER_DAY = HOURS_PER_DAY * MINUTES_PER_HOUR;

/// The pass's buff cut to whole units, as counts and minutes take it.
int WholePassBuff(BuffType buff) {
    return ToInt(CovenantPlayer::GetContractPassBuffValue(buff));
}

}  // namespace

bool CovenantCalls::IsMaxReward() const {
    // Full at none of none would light a dot with nothing to collect behind it.
    const int maxMinutes = session.Static().Shared().covenantofBloodConstData->maxRewardMinutes;
    if (!myCovenant || maxMinutes <= 0) {
        return false;
    }
    // The record counts the minutes up to its reading; the reward goes on filling after it.
    const std::optional<DateTime> fullTime = RewardFullTime();
    return myCovenant->accumulatedMinutes >= maxMinutes ||
           (fullTime && fullTime->Ticks() <= TimeManager::ServerTimeTick());
}

std::optional<DateTime> CovenantCalls::RewardFullTime() const {
    const int maxMinutes = session.Static().Shared().covenantofBloodConstData->maxRewardMinutes;
    if (RewardedTimeTime == DateTime::MinValue()) {
        return std::nullopt;
    }
    return LocalPushManager::LaterBy(RewardedTimeTime,
                                     TimeSpan::FromMinutes(static_cast<double>(maxMinutes)));
}

void CovenantCalls::SetStoreItemCount(
    const std::vector<vantel::PurchasedProductsUnitDto>& purchasedProducts) {
    for (const vantel::PurchasedProductsUnitDto& product : purchasedProducts) {
        CovenantPlayer::SetStoreItemCount(int64_t{product.productId}, product.purchaseCount);
    }
}

void CovenantCalls::UpdateLocalPush() {
    LocalPushManager* pushes = LocalPushManager::Find();
    if (!myCovenant || !pushes) {
        return;
    }
    const vantel::SharedStaticDataWrapper& shared = session.Static().Shared();
    const vantel::LocalPush* row =
        shared.localPush.Find(&vantel::LocalPush::type, vantel::LocalPushType::CovenantOfBloodMax);
    // The server may have turned it off since it was planned.
    pushes->RemoveLocalPush(LOCAL_PUSH_NAME);
    if (!row || !row->isActivated) {
        return;
    }
    const std::string title = GameExtensions::GetTitle(*row);
    const std::string text = Localization::Dev(row->descLmk, CovenantPlayer::GetUserName());
    const int64_t fullMinutes = int64_t{shared.covenantofBloodConstData->maxRewardMinutes} +
                                WholePassBuff(BuffType::COVENANT_MAX_REWARD_TIME_UP);
    // The server's minutes are never taken below none: the reward cannot be further than full.
    const int64_t gatheredMinutes = std::max(0, myCovenant->accumulatedMinutes);
    // A reminder past the last date that a clock can tell would never come: it is left out.
    const std::optional<DateTime> fireTime =
        LocalPushFireTime(*row, fullMinutes, fullMinutes - gatheredMinutes);
    if (!fireTime) {
        return;
    }
    pushes->CreateLocalPush(LOCAL_PUSH_NAME, *fireTime, title, text, row->smallIcon, row->largeIcon);
}

std::optional<DateTime> CovenantCalls::LocalPushFireTime(const vantel::LocalPush& row, int64_t fullMinutes,
                                                         int64_t remainingMinutes) const {
    if (remainingMinutes >= 1) {
        // The server's minutes run from the last receipt, so the reward is full the whole wait after it.
        const std::optional<DateTime> fullKst = LocalPushManager::LaterBy(
            RewardedTimeTime, TimeSpan::FromMinutes(static_cast<double>(fullMinutes)));
        if (!fullKst) {
            return std::nullopt;
        }
        return GameExtensions::ConvertKSTToLocal(*fullKst);
    }
    // Already full: remind at the row's time of day in Korea, today or else tomorrow.
    const DateTime now = Clock::Now();
    const DateTime kstNow = GameExtensions::ConvertLocalToKST(now);
    // The row's minutes may run past the hour; they go on round the clock, as the other reminders take them.
    const int64_t minuteOfDay = (row.hour % HOURS_PER_DAY * MINUTES_PER_HOUR + row.minute) % MINUTES_PER_DAY;
    const std::optional<DateTime> kstAtRowTime =
        LocalPushManager::LaterBy(DateTime(kstNow.Year(), kstNow.Month(), kstNow.Day()),
                                  TimeSpan::FromMinutes(static_cast<double>(minuteOfDay)));
    if (!kstAtRowTime) {
        return std::nullopt;
    }
    const DateTime fireTime = GameExtensions::ConvertKSTToLocal(*kstAtRowTime);
    return fireTime < now ? LocalPushManager::LaterBy(fireTime, TimeSpan::FromDays(1)) : fireTime;
}

bool CovenantCalls::IsMyCovenantOfToday() const {
    return myCovenant && myCovenantDay == TimeManager::ServerTimeKstNow().Date();
}

Task<vantel::ResponseGetCovenant> CovenantCalls::AsyncGetCovenant() {
    vantel::ResponseGetCovenant answer = co_await Cloud<CovenantRequests>().GetCovenant(Token());
    // A refusal tells nothing of the covenant: its fights, members and reward stay as last heard.
    if (!answer.IsSuccess()) {
        co_return answer;
    }
    myCovenant = answer;
    myCovenantDay = TimeManager::ServerTimeKstNow().Date();
    covenantCount = static_cast<int>(answer.covenants.size());
    if (!answer.rewardedTime.empty()) {
        RewardedTimeTime = GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(answer.rewardedTime));
    }
    if (answer.purchasedProducts) {
        SetStoreItemCount(*answer.purchasedProducts);
    }
    UpdateLocalPush();
    co_return answer;
}

Task<vantel::ResponseSearch> CovenantCalls::AsyncSearchCovenantList(std::string keyword, int page, int count,
                                                                    int isFreeCovenant) {
    return Cloud<CovenantRequests>().SearchCovenantList(keyword, page, count, isFreeCovenant, Token());
}

Task<vantel::ResponseBase> CovenantCalls::AsyncTryContract(int targetCharacterId, int targetPosition) {
    return Cloud<CovenantRequests>().TryContract(targetCharacterId, targetPosition, Token());
}

Task<vantel::CovenantBattleDto> CovenantCalls::AsyncCovenantofBloodBattleStart(int targetCharacterId,
                                                                               int opponentCharacterId,
                                                                               int battleType, int chatType) {
    vantel::CovenantBattleDto answer = co_await Cloud<CovenantRequests>().CovenantofBloodBattleStart(
        targetCharacterId, opponentCharacterId, battleType, chatType, Token());
    covenantBattleDto = answer;
    battleOpponentCharacterId = opponentCharacterId;
    // However large the pass's buff, the cap is never below none.
    const int64_t myCap =
        std::max<int64_t>(0, int64_t{MAX_MY_COVENANT_COUNT} - WholePassBuff(BuffType::COVENANT_MAX_DEBUFF));
    myCovenantCount = static_cast<int>(std::min<int64_t>(answer.myCovenantCount, myCap));
    opponentCovenantCount = answer.opponentProfile.isActiveSeasonPass
                                ? std::min(answer.opponentCovenantCount, MAX_PASS_OPPONENT_COVENANT_COUNT)
                                : answer.opponentCovenantCount;
    co_return answer;
}

Task<vantel::ResponseBase> CovenantCalls::AsyncCovenantofBloodBattleFinish(int battleId, bool isWin) {
    return Cloud<CovenantRequests>().CovenantofBloodBattleFinish(battleId, isWin, Token());
}

// The newest record of an attack on that opponent is the fight just finished.
Task<bool> CovenantCalls::AsyncIsBattleCountedAsWin() {
    const int opponent = battleOpponentCharacterId;
    const vantel::ResponseGetCovenantRecords answer = co_await AsyncGetCovenantofBloodBattleRecord();
    const auto fight =
        std::ranges::find_if(answer.records, [opponent](const vantel::CovenantRecordUnitDto& record) {
            return record.isAttack && record.opponentProfile.characterId == opponent;
        });
    co_return fight != answer.records.end() && fight->isWin;
}

Task<vantel::ResponseBase> CovenantCalls::AsyncCovenantFire(int targetCharacterId) {
    return Cloud<CovenantRequests>().CovenantFire(targetCharacterId, Token());
}

Task<vantel::ResponseCovenantReceiveReward> CovenantCalls::AsyncCovenantofBloodReceiveReward() {
    return Cloud<CovenantRequests>().CovenantofBloodReceiveReward(Token());
}

Task<vantel::ResponseGetCovenant> CovenantCalls::AsyncGetCovenantDetail(int targetCharacterId,
                                                                        int helpCharacterId, int chatType) {
    return Cloud<CovenantRequests>().GetCovenantDetail(targetCharacterId, helpCharacterId, chatType, Token());
}

Task<vantel::ResponseGetCovenantRecords> CovenantCalls::AsyncGetCovenantofBloodBattleRecord() {
    return Cloud<CovenantRequests>().GetCovenantofBloodBattleRecord(Token());
}

Task<vantel::ResponseBase> CovenantCalls::AsyncBloodShopPurchase(int guildId, int64_t productId, int count) {
    return Cloud<CovenantRequests>().BloodShopPurchase(guildId, productId, count, Token());
}

Task<vantel::ResponseBase> CovenantCalls::AsyncCovenantofBloodHelp(int opponentCharacterId, int chatType) {
    return Cloud<CovenantRequests>().CovenantofBloodHelp(opponentCharacterId, chatType, Token());
}

Task<vantel::ResponseCovenantofBloodHelpCheck> CovenantCalls::AsyncCovenantofBloodHelpCheck(
    int opponentCharacterId) {
    return Cloud<CovenantRequests>().CovenantofBloodHelpCheck(opponentCharacterId, Token());
}

}  // namespace ember
