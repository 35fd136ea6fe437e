/*
 * Wraps one event's server record and works out from it whether the event runs, how long it has
 * left and whether its icon needs a dot. Reads and claims go out through ConsumeEvent's request
 * functions with input locked, and an answer replaces the record only if TakeRead or GetReward
 * accepts it. Without a record the plain getters give 0 or empty values, and the event counts as
 * ended.
 */
#include "player/models/consume_event/ConsumeEventInfo.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "tables/types/ContentsLockType.h"

namespace ember::Player {
namespace {

ContentsLockType LockOf(ConsumeEventInfo::EventType type) {
    return type == ConsumeEventInfo::EventType::SevenDayConsumeEvent ? ContentsLockType::SEVEN_DAY_CONSUME
                                                                     : ContentsLockType::AMOUNT_EVENT;
}

/// In Korean time, or the fallback when the text is no date.
DateTime KstOr(const std::string& universal, DateTime fallback) {
    // The fallback is returned without conversion, so each caller passes one that makes its own
    // time test fail.
    const std::optional<DateTime> parsed = DateTime::TryParse(universal);
    return parsed ? GameExtensions::ConvertUtcToKST(*parsed) : fallback;
}

}  // namespace

ConsumeEventInfo::ConsumeEventInfo(std::optional<vantel::ResponseConsumeDto> record, EventType type)
    : consumeCache(std::move(record)), eventType(type) {}

void ConsumeEventInfo::UpdateInfo(std::optional<vantel::ResponseConsumeDto> record, EventType type) {
    consumeCache = std::move(record);
    eventType = type;
}

// 0 is also the code of an accepted answer, so ask Record whether there is one at all.
int ConsumeEventInfo::SuccessCode() const {
    return consumeCache ? consumeCache->successCode : 0;
}

int ConsumeEventInfo::EventId() const {
    return consumeCache ? consumeCache->eventId : 0;
}

std::string ConsumeEventInfo::EventStartTime() const {
    return consumeCache ? consumeCache->eventStartTime : std::string{};
}

std::string ConsumeEventInfo::EventEndTime() const {
    return consumeCache ? consumeCache->eventEndTime : std::string{};
}

std::vector<vantel::ResponseConsumeQuestInfo> ConsumeEventInfo::Missions() const {
    return consumeCache ? consumeCache->missions : std::vector<vantel::ResponseConsumeQuestInfo>{};
}

std::vector<int> ConsumeEventInfo::RewardMailBundleIds() const {
    return consumeCache ? consumeCache->rewardMailBundleIds : std::vector<int>{};
}

bool ConsumeEventInfo::TakeRead(vantel::ResponseConsumeDto answer) {
    // Code 0 means accepted. A refusal is stored when nothing, or only another refusal, is held.
    // With an accepted record held, an answer of code 5 is dropped and the result is false.
    const bool isRefused = answer.successCode != 0;
    const bool isRecordHeld = consumeCache && consumeCache->successCode == 0;
    if (!isRefused || !isRecordHeld) {
        consumeCache = std::move(answer);
    }
    return !isRefused;
}

Task<> ConsumeEventInfo::AsyncData(CallBack callBack, CallBack onRefused) {
    vantel::ResponseConsumeDto answer;
    {
        // The inner block ends this lock before either callback runs; without it, input would stay
        // locked through them.
        const InputLock lock(true);
        answer = co_await ConsumeEvent::RequestInfo(eventType);
    }
    const CallBack& then = TakeRead(std::move(answer)) ? callBack : onRefused;
    if (then) {
        then();
    }
}

// A refusal carries no event, so it would leave the copy without its days, times and missions: the copy
// held stays.
Task<> ConsumeEventInfo::GetReward(int missionId, CallBack onRewarded, CallBack onRefused) {
    vantel::ResponseConsumeDto answer;
    {
        const InputLock lock(true);
        // The event id comes from the record held now, and is 0 without one.
        answer = co_await ConsumeEvent::RequestReward(eventType, EventId(), missionId);
    }
    if (answer.successCode != 0) {
        if (onRefused) {
            onRefused();
        }
        co_return;
    }
    // Stored before the callback, so onRewarded already sees the new missions.
    consumeCache = std::move(answer);
    if (onRewarded) {
        onRewarded();
    }
}

bool ConsumeEventInfo::IsActiveEvent() const {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user || !user->Contents().CheckContentsActivate(LockOf(eventType), false) || !consumeCache) {
        return false;
    }
    const DateTime now = TimeManager::ServerTimeKstNow();
    // A missing or unreadable time closes the event: the start becomes a moment not yet reached,
    // the end one long past.
    const DateTime start = KstOr(consumeCache->eventStartTime, DateTime::MaxValue());
    const DateTime end = KstOr(consumeCache->eventEndTime, DateTime::MinValue());
    // Both end moments count as running, while a span that is empty or reversed does not.
    const bool running = !(now < start) && !(end < now) && start < end;
    return running && user->TrainingMissions().IsLastTrainingMission();
}

bool ConsumeEventInfo::GetReddotState() const {
    if (IsEventEnd()) {
        return false;
    }
    // Until the popup has been opened in this run the dot shows even with no reward to claim;
    // afterwards only a mission cleared but not yet rewarded brings it back.
    if (!ConsumeEvent::HasCheckedRedDot(eventType)) {
        return true;
    }
    const std::vector<vantel::ResponseConsumeQuestInfo> missions = Missions();
    return std::ranges::any_of(missions, [](const vantel::ResponseConsumeQuestInfo& mission) {
        return mission.isCleared && !mission.isRewarded;
    });
}

TimeSpan ConsumeEventInfo::GetRemainTime() const {
    const DateTime now = TimeManager::ServerTimeKstNow();
    const DateTime end = KstOr(EventEndTime(), DateTime::MinValue());
    // An event that ended two hours ago gives zero, not minus two hours.
    return std::max(end - now, TimeSpan::Zero());
}

// Also true without a record or a readable end, as GetRemainTime then counts from the earliest
// date.
bool ConsumeEventInfo::IsEventEnd() const {
    return GetRemainTime() <= TimeSpan::Zero();
}

}  // namespace ember::Player
