/*
 * Keeps the state of a timed event: the last server record, a progress counter per mission type
 * and the summon count, all shared statically. Server answers replace the whole record or only the
 * part that was asked for, and the counters run ahead locally between answers. The record's times,
 * read as Korean time, decide whether the icon may open and whether the red dot may show. A record
 * must be taken before any of these can be true.
 */
#include "player/models/beast_demon_event/BeastDemonEvent.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/ports/BeastDemonEventScreens.h"
#include "player/rules/contents/ContentRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/beast_demon_event/BeastDemonEventCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"

namespace ember::Player {

namespace {

using vantel::ResponseBeastDemonEventDto;
using MissionType = BeastDemonEvent::MissionType;

BeastDemonEventCalls& Calls() {
    return QXVantelManager::Instance().Of<BeastDemonEventCalls>();
}

// Points into the shared cache, or is null before the first record. The async methods fetch it
// again after each co_await, since another answer may have replaced the record meanwhile.
ResponseBeastDemonEventDto* Record() {
    std::optional<ResponseBeastDemonEventDto>& cache = *BeastDemonEvent::beastDemonEventCache;
    return cache ? &*cache : nullptr;
}

/// A universal-time text in Korean time. An unreadable one counts as missing, so a bad answer hides the
/// event instead of failing every second in the icon's timer.
std::optional<DateTime> KstOf(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<DateTime> time = DateTime::TryParse(text);
    return time ? std::optional(GameExtensions::ConvertUtcToKST(*time)) : std::nullopt;
}

bool IsContentOpen() {
    UserInfoManager* user = UserInfoManager::Find();
    return user && user->Contents().CheckContentsActivate(ContentsLockType::BEAST_DEMON_EVENT, false);
}

/// The types that are never reported: the server counts them from its own calls, the game for the red dot.
bool IsCountedLocally(MissionType type) {
    return type == MissionType::UseServerCurrency || type == MissionType::InputChat ||
           type == MissionType::ChallengeBattlefield || type == MissionType::ClearSoulDungeon;
}

// Overwrites the local counters with the server's progress. Types missing from the list keep their
// count, and if two entries share a type, the later one wins.
void SetCountersFrom(const std::vector<vantel::ResponseBeastDemonEventQuest>& quests) {
    for (const vantel::ResponseBeastDemonEventQuest& quest : quests) {
        BeastDemonEvent::SetQuestCnt(static_cast<MissionType>(quest.questType), quest.progressAmount);
    }
}

/// Takes a whole record: the start's or the full status.
void Take(const ResponseBeastDemonEventDto& res, bool withCounters) {
    BeastDemonEvent::beastDemonEventCache = res;
    BeastDemonEvent::spawnCnt = res.summonCount;
    if (withCounters) {
        SetCountersFrom(res.quest);
    }
}

/// The server counts every summon, so each answer's count holds those the summon panel added since.
void TakeSummonCount(const ResponseBeastDemonEventDto& res) {
    // Without a record both counts stay untouched, so the record and spawnCnt do not drift apart
    // here.
    if (ResponseBeastDemonEventDto* record = Record()) {
        record->summonCount = res.summonCount;
        BeastDemonEvent::spawnCnt = res.summonCount;
    }
}

void Call(const BeastDemonEvent::Callback& callBack) {
    if (callBack) {
        callBack();
    }
}

template <class Entry>
const Entry* FirstWithId(const std::vector<Entry>& list, int id) {
    const auto found = std::ranges::find(list, id, &Entry::id);
    return found == list.end() ? nullptr : &*found;
}

template <class Entry>
bool AnyWaiting(const std::vector<Entry>& list) {
    return std::ranges::any_of(list, [](const Entry& entry) { return entry.isCleared && !entry.isRewarded; });
}

/// A row whose goal is met and whose entry in the record is not rewarded yet.
template <class Entry>
bool IsUnrewarded(const std::vector<Entry>& list, int id) {
    // A table row that the record does not list counts as nothing to claim, so it cannot light the
    // red dot.
    const Entry* entry = FirstWithId(list, id);
    return entry && !entry->isRewarded;
}

bool HasReachedQuest(const ResponseBeastDemonEventDto& record) {
    const auto& rows = SharedData().beastDemonEventDailyQuestData;
    return std::ranges::any_of(rows, [&record](const vantel::BeastDemonEventDailyQuestData& row) {
        // Compares the local counter, which can pass the goal before the server's isCleared flag
        // arrives: a goal of 3 is reached at a count of 3.
        return BeastDemonEvent::GetQuestCnt(row.questType) >= row.questValue &&
               IsUnrewarded(record.quest, row.id);
    });
}

bool HasReachedPassStep(const ResponseBeastDemonEventDto& record) {
    const auto& rows = SharedData().beastDemonEventSummonPassData;
    return std::ranges::any_of(rows, [&record](const vantel::BeastDemonEventSummonPassData& row) {
        return row.missionValue <= *BeastDemonEvent::spawnCnt && IsUnrewarded(record.summonPass, row.id);
    });
}

// Takes the callback by value so that it lives in the coroutine's own frame and does not depend on
// the caller's object.
Task<> StartRun(BeastDemonEvent::Callback callBack) {
    co_await BeastDemonEvent::AsyncDataStart(std::move(callBack));
}

}  // namespace

// Uses find, not the index operator, so that reading an unknown type gives 0 without adding an
// entry.
int64_t BeastDemonEvent::GetQuestCnt(MissionType pMissionType) {
    const auto found = _questCnt->find(pMissionType);
    return found == _questCnt->end() ? 0 : found->second;
}

void BeastDemonEvent::SetQuestCnt(MissionType pMissionType, int64_t pValue) {
    (*_questCnt)[pMissionType] = pValue;
}

// The index operator creates a missing counter at 0, so a first addition of 5 gives 5.
void BeastDemonEvent::AddQuestCnt(MissionType pMissionType, int64_t pValue) {
    (*_questCnt)[pMissionType] += pValue;
}

// A missing answer leaves the present record and counters as they are.
void BeastDemonEvent::Init(const std::optional<ResponseBeastDemonEventDto>& pResponseBeastDemonEventDto) {
    if (!pResponseBeastDemonEventDto) {
        return;
    }
    Take(*pResponseBeastDemonEventDto, true);
}

void BeastDemonEvent::Init() {
    if (IsActiveEvent()) {
        OpenEvent();
    }
}

void BeastDemonEvent::CreateEvent() {
    // The check runs in the callback because the start and end times are known only once the
    // start's answer has been taken.
    static const Callback openWhenActive = [] {
        if (IsActiveEvent()) {
            OpenEvent();
        }
    };
    Task<> start = StartRun(openWhenActive);
}

Task<> BeastDemonEvent::AsyncDataStart(Callback callBack) {
    // The server starts the next run only when asked, so a run that has ended no longer holds it back.
    if (const ResponseBeastDemonEventDto* record = Record();
        record && record->successCode == 0 && !IsEventEnd()) {
        // The callback is not called on this path, as nothing new was taken.
        co_return;
    }
    {
        const InputLock lock(true);
        // An answer with a non-zero successCode is stored too, and that code lets the next call
        // ask the server again. The quest counters are left alone here.
        Take(co_await Calls().AsyncBeastDemonEventStart(), false);
    }
    Call(callBack);
}

// A refusal returns false, keeps the old record and skips the callback. The inner block ends the
// input lock's lifetime before the callback runs.
Task<bool> BeastDemonEvent::AsyncDataAll(Callback callBack) {
    {
        const InputLock lock(true);
        const ResponseBeastDemonEventDto res =
            co_await vantel::RefusedWhenUnanswered(Calls().AsyncBeastDemonEventData());
        if (res.successCode != 0) {
            co_return false;
        }
        Take(res, true);
    }
    Call(callBack);
    co_return true;
}

Task<bool> BeastDemonEvent::AsyncDataDailyQuest(Callback callBack) {
    {
        const InputLock lock(true);
        const ResponseBeastDemonEventDto res =
            co_await vantel::RefusedWhenUnanswered(Calls().AsyncBeastDemonEventDailyQuest());
        if (res.successCode != 0) {
            co_return false;
        }
        if (ResponseBeastDemonEventDto* record = Record()) {
            record->quest = res.quest;
            // Replaces what AddQuestCnt counted since the last answer, so progress that the server
            // already includes is not counted twice.
            SetCountersFrom(record->quest);
        }
        TakeSummonCount(res);
    }
    Call(callBack);
    co_return true;
}

Task<bool> BeastDemonEvent::AsyncDataSummonPass(Callback callBack) {
    {
        const InputLock lock(true);
        const ResponseBeastDemonEventDto res =
            co_await vantel::RefusedWhenUnanswered(Calls().AsyncBeastDemonEventSummonPass());
        if (res.successCode != 0) {
            co_return false;
        }
        // Only the pass entries are replaced; quests, products and times stay. Without a record
        // the answer is not kept, yet the callback still runs and the result is true.
        if (ResponseBeastDemonEventDto* record = Record()) {
            record->summonPass = res.summonPass;
        }
        TakeSummonCount(res);
    }
    Call(callBack);
    co_return true;
}

Task<bool> BeastDemonEvent::AsyncDataProduct(Callback callBack) {
    {
        const InputLock lock(true);
        const ResponseBeastDemonEventDto res =
            co_await vantel::RefusedWhenUnanswered(Calls().AsyncBeastDemonEventProduct());
        if (res.successCode != 0) {
            co_return false;
        }
        if (ResponseBeastDemonEventDto* record = Record()) {
            record->product = res.product;
        }
        TakeSummonCount(res);
    }
    Call(callBack);
    co_return true;
}

Task<> BeastDemonEvent::AsyncQuestClear(MissionType questType, int64_t processAmount) {
    // Counted before the server is asked, so the red dot can react at once. From 4, a step of 1
    // gives 5; if the refresh below then reports 5, the counter is set to 5 and not raised to 6.
    // After a refusal the local addition stays until a later answer overwrites it.
    AddQuestCnt(questType, processAmount);
    if (IsCountedLocally(questType)) {
        co_return;
    }
    const ResponseBeastDemonEventDto res =
        co_await Calls().AsyncBeastDemonEventQuestClear(static_cast<int>(questType), processAmount);
    if (res.successCode == 0) {
        co_await AsyncDataDailyQuest();
    }
}

bool BeastDemonEvent::IsActiveEvent() {
    const ResponseBeastDemonEventDto* record = Record();
    if (!IsContentOpen() || !record) {
        return false;
    }
    const std::optional<DateTime> start = KstOf(record->startTime);
    const std::optional<DateTime> end = KstOf(record->endTime);
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Both ends are inclusive, and a missing or unreadable time makes the event inactive.
    return start && end && *start <= now && now <= *end;
}

TimeSpan BeastDemonEvent::GetRemainTime() {
    const DateTime now = TimeManager::ServerTimeKstNow();
    const ResponseBeastDemonEventDto* record = Record();
    // Without a record or a readable end, the end becomes now, which gives zero remaining time and
    // makes IsEventEnd true.
    const DateTime end = record ? KstOf(record->endTime).value_or(now) : now;
    return std::max(end - now, TimeSpan::Zero());
}

// Looks at the end time alone; whether the event has begun is checked by IsActiveEvent.
bool BeastDemonEvent::IsEventEnd() {
    return GetRemainTime() <= TimeSpan::Zero();
}

void BeastDemonEvent::OpenEvent() {
    // The flag makes repeated calls harmless: once the icon is shown, later calls return before
    // reaching the screen again.
    if (*iconFlag || !IsActiveEvent()) {
        return;
    }
    BeastDemonEventScreens::SetActiveIcon(true);
    iconFlag = true;
}

bool BeastDemonEvent::GetReddotState() {
    if (IsEventEnd()) {
        return false;
    }
    // A set iconClickFlag lights the dot without looking at the record, but only while time
    // remains, because the end check comes first.
    if (*iconClickFlag) {
        return true;
    }
    const ResponseBeastDemonEventDto* record = Record();
    if (!record) {
        return false;
    }
    // Joins the server's cleared flags with the local counts, so either source is enough. Product
    // entries play no part.
    return AnyWaiting(record->quest) || HasReachedQuest(*record) || AnyWaiting(record->summonPass) ||
           HasReachedPassStep(*record);
}

}  // namespace ember::Player
