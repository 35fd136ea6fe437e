/*
 * Runs the lucky pig event from the last record the server gave: whether it is on, its icon and
 * red dot, its coins, and the picture names for red-gem amounts. A read stores the record first
 * and only then calls back, so the callbacks judge the event by the new answer. `startFlag` marks
 * an event that has been opened, which keeps the popup from showing again and lets its end be
 * noticed. Red-gem spends trigger quiet reads in between. The state is static and shared by all
 * callers.
 */
#include "player/models/lucky_pig/LuckyPig.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/input/InputManager.h"
#include "core/singletons/CoroutineManager.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "player/UserInfoManager.h"
#include "player/ports/LuckyPigScreens.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "sdk/web/Unanswered.h"
#include "services/ports/Session.h"
#include "session/QXVantelManager.h"
#include "session/lucky_pig/LuckyPigCalls.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "ui/events/UIEventManager.h"

namespace ember::Player {

namespace {

constexpr double MILLISECONDS_A_SECOND = 1000;

/// The upper bound of each red-gem amount's picture; above the last comes the sixth.
constexpr std::array<int, 5> AMOUNT_STEPS{100, 500, 1000, 3000, 5000};

LuckyPigCalls& Calls() {
    return QXVantelManager::Instance().Of<LuckyPigCalls>();
}

/// 1 to 6, by a red-gem amount.
int AmountStep(int redgemCnt) {
    // Takes the first bound that is not below the amount, so the steps must stay in rising order.
    const auto* step = std::ranges::find_if(AMOUNT_STEPS, [redgemCnt](int top) { return redgemCnt <= top; });
    // An amount of 100 gives 1, 101 gives 2, and 5001 passes every bound and gives 6.
    return static_cast<int>(step - AMOUNT_STEPS.begin()) + 1;
}

// The fixed zero makes two digits out of the numbers 1 to 6: "RedGem_" and 3 give "RedGem_03".
std::string Numbered(const std::string& prefix, int number) {
    return prefix + "0" + std::to_string(number);
}

// A time that cannot be read falls back to the far end of the range, so the window fails instead
// of standing open. Both ends count as inside.
bool RecordWindowHolds(const vantel::ResponseLuckyPigDto& record, DateTime now) {
    const DateTime start = GameExtensions::KstOfUtcTextOr(record.eventStartTime, DateTime::MaxValue());
    const DateTime end = GameExtensions::KstOfUtcTextOr(record.eventEndTime, DateTime::MinValue());
    return !(now < start) && !(end < now) && start < end;
}

// Stands in for the window while no record is held. With an open day of 5 and a duration of 7,
// days 5 to 11 hold and day 12 does not.
bool MonthDaysHold(DateTime now) {
    const vantel::LuckyPigConstData& constData = *SharedData().luckyPigConstData;
    const int day = now.Day();
    return constData.openDay <= day && day < constData.openDay + constData.eventDurationDay;
}

Decimal HeldRedGems() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Items().GetItemCount(GameVariables::GemItemId) : Decimal(0);
}

// Takes milliseconds, so 1500 waits 1.5 seconds; zero or less goes straight on.
Task<> Wait(int waitTime) {
    if (waitTime > 0) {
        co_await Delay(waitTime / MILLISECONDS_A_SECOND);
    }
}

/// A record that tells the event over hides the icon, which would otherwise count down to the end it had.
void RedrawIcon() {
    const bool running = LuckyPig::IsActiveEvent() && !LuckyPig::IsEventEnd();
    LuckyPigScreens::SetActiveIcon(running, LuckyPig::GetReddotState());
}

}  // namespace

// Only stores the record; opening the event is left to the other `Init`.
void LuckyPig::Init(const vantel::ResponseLuckyPigDto& pResponseLuckyPigDto) {
    *luckyPigCache = pResponseLuckyPigDto;
}

void LuckyPig::Init() {
    // The listener is registered once. Calling again only tries to open the event.
    if (!*watchesRedGems) {
        watchesRedGems = true;
        // Set before listening, so that the first change is compared with what the player really
        // holds.
        lastRedGems = HeldRedGems();
        UIEventManager::Register(UIEventType::EVENT_UPDATE_COST_VALUE, &CoroutineManager::Instance(),
                                 [](const UpdateCostValueEventData& data) {
                                     // The event reports other costs too, and their values must
                                     // not reach `lastRedGems`.
                                     if (data.Id == GameVariables::GemItemId) {
                                         OnRedGemCount(data.CostValue);
                                     }
                                 });
    }
    OpenLuckyPig();
}

/// Only the server knows whether a spend filled a coin's goal, so each spend in a running event asks it.
void LuckyPig::OnRedGemCount(Decimal held) {
    // Compared before the count is overwritten: 500 to 450 is a spend, 450 to 500 only moves the
    // mark.
    const bool spent = held < *lastRedGems;
    lastRedGems = held;
    if (spent && *luckyPigCache && !IsEventEnd()) {
        Task<> reread = RereadAfterASpend();
    }
}

/// The player goes on meanwhile; a refused read keeps the record held, so that the event does not seem over.
Task<> LuckyPig::RereadAfterASpend() {
    vantel::ResponseLuckyPigDto answer = co_await vantel::RefusedWhenUnanswered(Calls().AsyncLuckyPigData());
    if (answer.successCode == 0) {
        *luckyPigCache = std::move(answer);
        RedrawIcon();
    }
}

// All three parts are needed: `IsEventEnd` is also true without a record, and an ended event that
// was never opened here is not worth another read.
bool LuckyPig::HasOpenedEventEnded() {
    const auto& record = *luckyPigCache;
    return *startFlag && record && IsEventEnd();
}

// Each month's event is its own record on the server: the one after the end is only known by asking. The
// event is opened again only by one that runs, so an end is asked about once.
void LuckyPig::ReadTheNextEvent() {
    // Cleared before asking, because the callback comes back through `HasOpenedEventEnded`. Left
    // set, an answer that is still over would start one read after another.
    startFlag = false;
    AsyncData(0, &LuckyPig::OpenLuckyPig);
}

// An ended event is dealt with first, since its `startFlag` is still set and the check below would
// return before the next one is asked for.
void LuckyPig::OpenLuckyPig() {
    if (HasOpenedEventEnded()) {
        ReadTheNextEvent();
        return;
    }
    if (*startFlag || !IsActiveEvent()) {
        return;
    }
    UserInfoManager::Instance().ContentsPopups().ShowLuckyPigContentsPopup();
    LuckyPigScreens::SetActiveIcon(true, GetReddotState());
    *startFlag = true;
}

void LuckyPig::CreateLuckyPig() {
    // The event lives on the server: a game that never signed in has none to ask for.
    if (*startFlag || !HasBackendSession()) {
        return;
    }
    // The callback opens the event only if the answer shows it running; otherwise `startFlag`
    // stays false and a later call asks again.
    AsyncData(0, &LuckyPig::OpenLuckyPig);
}

void LuckyPig::UpdateLuckyPigIcon() {
    if (IsActiveEvent()) {
        // Drawn after the read, as the answer may say that the event is over. If the read is
        // refused while a good record is held, the icon stays as it is.
        AsyncData(0, &RedrawIcon);
    } else {
        LuckyPigScreens::SetActiveIcon(false, GetReddotState());
    }
}

// A refusal never replaces a good record. With none held, the refused answer is stored and
// `callBack` runs, not `onRefused`.
Task<> LuckyPig::AsyncData(int waitTime, CallBack callBack, CallBack onRefused) {
    co_await Wait(waitTime);
    vantel::ResponseLuckyPigDto answer;
    {
        // The block ends the lock before the callbacks run, so they do not start under it.
        const InputLock lock(true);
        answer = co_await vantel::RefusedWhenUnanswered(Calls().AsyncLuckyPigData());
    }
    // A stored refusal does not count as held, so a later answer of either kind may replace it.
    const bool isRecordHeld = *luckyPigCache && (*luckyPigCache)->successCode == 0;
    if (answer.successCode != 0 && isRecordHeld) {
        if (onRefused) {
            onRefused();
        }
        co_return;
    }
    *luckyPigCache = std::move(answer);
    if (callBack) {
        callBack();
    }
}

// Stricter than `AsyncData`: a refused coin is never stored, whatever is held, and always goes to
// `onRefused`.
Task<> LuckyPig::AsyncCoinObtain(int waitTime, CallBack callBack, CallBack onRefused) {
    co_await Wait(waitTime);
    vantel::ResponseLuckyPigDto answer;
    {
        const InputLock lock(true);
        answer = co_await Calls().AsyncGetLuckyPigCoinObtain();
    }
    if (answer.successCode != 0) {
        if (onRefused) {
            onRefused();
        }
        co_return;
    }
    *luckyPigCache = std::move(answer);
    if (callBack) {
        callBack();
    }
}

// Needs the content unlocked, the event's time running and the last training mission reached.
// Without a signed-in user it is false.
bool LuckyPig::IsActiveEvent() {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user || !user->Contents().CheckContentsActivate(ContentsLockType::LUCKY_PIG, false)) {
        return false;
    }
    const DateTime now = TimeManager::ServerTimeKstNow();
    // The record's own window wins over the calendar rule as soon as there is a record.
    const bool running = *luckyPigCache ? RecordWindowHolds(**luckyPigCache, now) : MonthDaysHold(now);
    return running && user->TrainingMissions().IsLastTrainingMission();
}

// An event that is over shows no dot, even if its flag is still set. While it runs, either the
// flag or a single coin, obtainable or left, is enough.
bool LuckyPig::GetReddotState() {
    if (IsEventEnd()) {
        return false;
    }
    UserInfoManager* user = UserInfoManager::Find();
    if (user && user->Flags().GetContentsOpenRedDotState(ContentsOpenType::LUCKY_PIG)) {
        return true;
    }
    const auto& record = *luckyPigCache;
    return record && (record->obtainableCoinAmount >= 1 || record->leftCoinAmount >= 1);
}

TimeSpan LuckyPig::GetRemainTime() {
    // Read once and used as the fallback too, so a missing or unreadable end gives exactly zero.
    const DateTime now = TimeManager::ServerTimeKstNow();
    const DateTime end =
        *luckyPigCache ? GameExtensions::KstOfUtcTextOr((*luckyPigCache)->eventEndTime, now) : now;
    return std::max(end - now, TimeSpan::Zero());
}

// True without a record as well. `IsActiveEvent` may then still say yes by the calendar, so the
// two are not opposites.
bool LuckyPig::IsEventEnd() {
    return GetRemainTime() <= TimeSpan::Zero();
}

// Indexes 0 to 4 give "RedGem_01" to "RedGem_05"; anything else, negative ones included, gives
// "RedGem_06".
std::string LuckyPig::GetRedGemResNamebyIdx(int idx) {
    const int last = static_cast<int>(AMOUNT_STEPS.size());
    return Numbered("RedGem_", idx >= 0 && idx < last ? idx + 1 : last + 1);
}

std::string LuckyPig::GetRedGemResName(int redgemCnt) {
    return Numbered("RedGem_", AmountStep(redgemCnt));
}

// Color 0 picks the first prefix, and every other value the second: color 1 with 750 gems gives
// "capsule_y_03".
std::string LuckyPig::GetCapsuleRedGemResName(int color, int redgemCnt) {
    return Numbered(color == 0 ? "capsule_r_" : "capsule_y_", AmountStep(redgemCnt));
}

}  // namespace ember::Player
