/*
 * Answers the fishing event's questions from the server's last record in cacheData and the
 * server's clock: which phase the event is in, what has been taken, and which red dots are lit.
 * Small helpers reach into the record's optional parts and give null, 0 or an outermost time when
 * a part is missing, so most readers need no checks of their own. GetEventState combines the times
 * into one phase, and OpenEvent uses it to show the popup and icon once for a running season. When
 * an opened season has finished, OpenEvent has the record read again first.
 */
#include "player/models/fishing_event/FishingEvent.h"

#include <algorithm>
#include <cmath>

#include "core/math/Numbers.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/ports/FishingEventScreens.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"

namespace ember::Player {

namespace {

using vantel::ResponseFishingEventFishingSeasons;

// The record's times go through KstOf, so both sides of each comparison are in Korean time.
DateTime Now() {
    return TimeManager::ServerTimeKstNow();
}

/// A universal-time text in Korean time; `otherwise` for an empty or unreadable one.
DateTime KstOf(const std::string& text, DateTime otherwise) {
    if (text.empty()) {
        return otherwise;
    }
    const std::optional<DateTime> time = DateTime::TryParse(text);
    return time ? GameExtensions::ConvertUtcToKST(*time) : otherwise;
}

// The pointer leads into cacheData, as do those from the helpers built on it. Fetch it again after
// a wait or an update rather than keeping it.
const vantel::ResponseFishingEventDto* Record() {
    return FishingEvent::cacheData->has_value() ? &**FishingEvent::cacheData : nullptr;
}

const vantel::ResponseFishingEventSeasonInfo* Season() {
    const vantel::ResponseFishingEventDto* record = Record();
    return record && record->seasonInfo ? &*record->seasonInfo : nullptr;
}

const vantel::ResponseFishingEventCharacterInfo* Character() {
    const vantel::ResponseFishingEventDto* record = Record();
    return record && record->characterInfo ? &*record->characterInfo : nullptr;
}

const vantel::ResponseFishingEventPassInfo* Pass() {
    const vantel::ResponseFishingEventDto* record = Record();
    return record && record->fishingPassInfo ? &*record->fishingPassInfo : nullptr;
}

const std::vector<ResponseFishingEventFishingSeasons>& Days() {
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<ResponseFishingEventFishingSeasons> NONE;
    const vantel::ResponseFishingEventSeasonInfo* season = Season();
    return season ? season->fishingSeasons : NONE;
}

/// A field of the character info, or 0 without one.
template <class Value>
Value CharacterValue(Value vantel::ResponseFishingEventCharacterInfo::* field) {
    // Taking the field as a member pointer keeps the null check in one place: without a character
    // a count reads 0 and a flag reads false.
    const vantel::ResponseFishingEventCharacterInfo* character = Character();
    return character ? character->*field : Value{};
}

template <class Value>
Value PassValue(Value vantel::ResponseFishingEventPassInfo::* field) {
    const vantel::ResponseFishingEventPassInfo* pass = Pass();
    return pass ? pass->*field : Value{};
}

/// The first entry of a list of the record with the id, or null.
template <class Entry>
const Entry* FindById(const std::vector<Entry>* list, int id) {
    // A null list stands for a part that the record lacks, so callers can pass an absent optional
    // on without a check.
    if (!list) {
        return nullptr;
    }
    const auto found = std::ranges::find(*list, id, &Entry::id);
    return found == list->end() ? nullptr : &*found;
}

// The status names the winner of each day whose jackpot has been drawn.
const vantel::ResponseFishingEventHistory* DrawnDay(int day) {
    const vantel::ResponseFishingEventDto* record = Record();
    if (!record || !record->history) {
        return nullptr;
    }
    // The day is matched against the entry's dailySeasonId, not against the position in Days()
    // that the time helpers take. An entry that is not settled yet counts as no winner.
    const auto found = std::ranges::find_if(
        *record->history, [day](const auto& entry) { return entry.dailySeasonId == day && entry.isSettled; });
    return found == record->history->end() ? nullptr : &*found;
}

const vantel::ResponseFishingEventPass* PassStep(int id) {
    const vantel::ResponseFishingEventPassInfo* pass = Pass();
    return FindById(pass ? &pass->fishingPass : nullptr, id);
}

const vantel::ResponseFishingEventQuest* Quest(int id) {
    const vantel::ResponseFishingEventDto* record = Record();
    return FindById(record && record->quest ? &*record->quest : nullptr, id);
}

// The times of one day, by its index in the list.

DateTime StartOf(size_t index) {
    // A missing start reads as the far future and a missing end as the far past, so a day lacking
    // either one is never the running day.
    return KstOf(Days()[index].startTime, DateTime::MaxValue());
}

DateTime EndOf(size_t index) {
    return KstOf(Days()[index].endTime, DateTime::MinValue());
}

DateTime SettleOf(size_t index) {
    return KstOf(Days()[index].settlementStartTime, DateTime::MinValue());
}

/// The end of the day's settling: the next day's start, or the season's finish after the last day. A later
/// day without a start holds its settling open, as an empty start does elsewhere.
DateTime NextOf(size_t index) {
    // For the last of three days the index is 2 and 2 + 1 is not below 3, so the season's finish
    // is used; index 1 gives the start of index 2.
    return index + 1 < Days().size() ? StartOf(index + 1) : FishingEvent::FinishTime();
}

bool IsWithinDay(size_t index, DateTime now) {
    // Both ends belong to the day. If one day ends at the very moment the next begins, the loops
    // below settle on the earlier one.
    return StartOf(index) <= now && now <= EndOf(index);
}

bool IsContentOpen() {
    // Without a user state the content counts as closed, so this can be asked before login. The
    // false presumably matters to the callers, who only want the answer.
    UserInfoManager* user = UserInfoManager::Find();
    return user && user->Contents().CheckContentsActivate(ContentsLockType::FISHING_EVENT, false);
}

int64_t LureCount() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? GameExtensions::ToLong(user->Items().GetItemCount(FishingEvent::LURE_ITEM_ID)) : 0;
}

// Lures come back on the server's clock whether or not the fish page is there to add them, so a read
// elsewhere counts those due since the last one added, as the server's next answer will.
int64_t LuresByTheClock() {
    const int64_t held = LureCount();
    const vantel::FishingEventConstData& constants = *SharedData().fishingEventConstData;
    // A count at or above the maximum is returned as it is, so extra lures are not cut off. The
    // other two conditions avoid a division by zero and a wait measured from a charge time that
    // was never set.
    if (held >= constants.lureMax || constants.lureChargeTimeSec <= 0 ||
        *FishingEvent::ChargeTime == DateTime::MaxValue()) {
        return held;
    }
    const double waited = (Now() - *FishingEvent::ChargeTime).TotalSeconds();
    const auto missing = static_cast<double>(constants.lureMax - held);
    // Only whole charges count, and never more than are missing. With 5 lures of 10, a charge time
    // of 300 seconds and 1000 seconds waited, 1000 / 300 rounds down to 3, so 8 are reported;
    // after an hour 12 would be due, but 5 are missing, so it is 10. A charge time still ahead
    // counts as no wait.
    const double due = std::min(missing, std::floor(std::max(0.0, waited) / constants.lureChargeTimeSec));
    return held + static_cast<int64_t>(due);
}

bool HasTakeableStep(const vantel::ResponseFishingEventPass& step) {
    const bool expert = CharacterValue(&vantel::ResponseFishingEventCharacterInfo::isActivateExportPass);
    const bool master = CharacterValue(&vantel::ResponseFishingEventCharacterInfo::isActivateMasterPass);
    // The free reward needs only the cleared step, while the other two also need their pass to be
    // active. A step with its free reward taken lights up again once the expert pass is active,
    // until that reward is taken too.
    return step.isCleared && (!step.isFreePassRewarded || (expert && !step.isExportPassRewarded) ||
                              (master && !step.isMasterPassRewarded));
}

}  // namespace

int FishingEvent::EventId() {
    const vantel::ResponseFishingEventDto* record = Record();
    return record ? record->seasonInfo.value().seasonId : -1;
}

std::vector<int> FishingEvent::GroupServers() {
    const vantel::ResponseFishingEventSeasonInfo* season = Season();
    return season ? season->groupServers : std::vector<int>{};
}

float FishingEvent::FishPoint() {
    return static_cast<float>(CharacterValue(&vantel::ResponseFishingEventCharacterInfo::accFishingPoint));
}

int FishingEvent::Gauge() {
    return CharacterValue(&vantel::ResponseFishingEventCharacterInfo::fishingPercent);
}

int FishingEvent::LureUsedCnt() {
    return CharacterValue(&vantel::ResponseFishingEventCharacterInfo::accLureUsedCount);
}

int FishingEvent::BonusRewardCount() {
    return PassValue(&vantel::ResponseFishingEventPassInfo::obtainedBonusRewardCount);
}

int FishingEvent::CanReceivedBonusRewardCount() {
    return PassValue(&vantel::ResponseFishingEventPassInfo::receivableBonusRewardCount);
}

int FishingEvent::BonusProgressAmount() {
    return PassValue(&vantel::ResponseFishingEventPassInfo::bonusRewardProgressAmount);
}

bool FishingEvent::PurchasedExpertPass() {
    return CharacterValue(&vantel::ResponseFishingEventCharacterInfo::isActivateExportPass);
}

bool FishingEvent::PurchasedMasterPass() {
    return CharacterValue(&vantel::ResponseFishingEventCharacterInfo::isActivateMasterPass);
}

int FishingEvent::MyJackpotPoint() {
    return CharacterValue(&vantel::ResponseFishingEventCharacterInfo::dailyJackpotPoint);
}

int FishingEvent::TotalJackpotPoint() {
    const vantel::ResponseFishingEventDto* record = Record();
    return record ? record->totalJackpotPoint : 0;
}

int FishingEvent::TotalFishPoint() {
    const vantel::ResponseFishingEventDto* record = Record();
    return record ? record->totalFishPoint : 0;
}

// Without a season both this and FinishTime are the far past, so GetEventState finds the season
// over and answers None.
DateTime FishingEvent::ReadyTime() {
    const vantel::ResponseFishingEventSeasonInfo* season = Season();
    return season ? KstOf(season->startTime, DateTime::MinValue()) : DateTime::MinValue();
}

DateTime FishingEvent::FinishTime() {
    const vantel::ResponseFishingEventSeasonInfo* season = Season();
    return season ? KstOf(season->endTime, DateTime::MinValue()) : DateTime::MinValue();
}

int FishingEvent::EventDay() {
    return static_cast<int>(Days().size());
}

bool FishingEvent::IsClearPass(int id) {
    const vantel::ResponseFishingEventPass* step = PassStep(id);
    return step && step->isCleared;
}

bool FishingEvent::IsRewardFreePass(int id) {
    const vantel::ResponseFishingEventPass* step = PassStep(id);
    return step && step->isFreePassRewarded;
}

bool FishingEvent::IsRewardExpertPass(int id) {
    const vantel::ResponseFishingEventPass* step = PassStep(id);
    return step && step->isExportPassRewarded;
}

bool FishingEvent::IsRewardMasterPass(int id) {
    const vantel::ResponseFishingEventPass* step = PassStep(id);
    return step && step->isMasterPassRewarded;
}

int FishingEvent::GetMissionProgressAmount(int id) {
    const vantel::ResponseFishingEventQuest* quest = Quest(id);
    return quest ? quest->progressAmount : 0;
}

bool FishingEvent::IsClearMission(int id) {
    const vantel::ResponseFishingEventQuest* quest = Quest(id);
    return quest && quest->isCleared;
}

bool FishingEvent::IsRewardMission(int id) {
    const vantel::ResponseFishingEventQuest* quest = Quest(id);
    return quest && quest->isRewarded;
}

int FishingEvent::GetProductPurchaseCount(int id) {
    const vantel::ResponseFishingEventDto* record = Record();
    // A product that the record does not list counts as never bought.
    const vantel::ResponseFishingEventProduct* product =
        FindById(record && record->product ? &*record->product : nullptr, id);
    return product ? product->purchaseCount : 0;
}

std::optional<vantel::ResponseFishingEventHistory> FishingEvent::GetDayJackpotUser(int day) {
    const vantel::ResponseFishingEventHistory* winner = DrawnDay(day);
    // The entry is copied, so the caller's result survives a new record.
    return winner ? std::optional(*winner) : std::nullopt;
}

std::optional<std::vector<vantel::MailBundleDto>> FishingEvent::GetDayJackpotUserReward(int day) {
    const vantel::ResponseFishingEventHistory* winner = DrawnDay(day);
    if (!winner) {
        return std::nullopt;
    }
    // Basic rewards come first and bonus rewards after them, in one list. The copy leaves the
    // record's own lists unchanged.
    std::vector<vantel::MailBundleDto> rewards = winner->basicRewardBundles;
    rewards.insert(rewards.end(), winner->bonusRewardBundles.begin(), winner->bonusRewardBundles.end());
    return rewards;
}

DateTime FishingEvent::FirstStartTime() {
    // With no days the first start is never reached, so a season that has begun but lists no days
    // stays Preparing until it finishes.
    return Days().empty() ? DateTime::MaxValue() : StartOf(0);
}

DateTime FishingEvent::LastEndTime() {
    return Days().empty() ? DateTime::MinValue() : EndOf(Days().size() - 1);
}

// Tests from the outside in: content and record, then the season's limits, then the span of its
// days, and only then the single days. The order matters, because the loop relies on the moment
// lying between the first start and the last end. With days from 10:00 to 20:00, 09:00 on the
// first day is Preparing, 15:00 is InProgress, 22:00 is Settling, and 22:00 on the last day is
// Closing.
FishingEvent::EventState FishingEvent::GetEventState() {
    if (!IsContentOpen() || !Record()) {
        return EventState::None;
    }
    const DateTime now = Now();
    if (now < ReadyTime() || FinishTime() < now) {
        return EventState::None;
    }
    if (now < FirstStartTime()) {
        return EventState::Preparing;
    }
    if (LastEndTime() < now) {
        return EventState::Closing;
    }
    for (size_t day = 0; day < Days().size(); ++day) {
        if (IsWithinDay(day, now)) {
            return EventState::InProgress;
        }
        // Reached only for the gaps between days, since the time after the last end has already
        // been answered with Closing.
        if (EndOf(day) < now && now <= NextOf(day)) {
            return EventState::Settling;
        }
    }
    return EventState::None;
}

int FishingEvent::GetNowDay() {
    const DateTime now = Now();
    for (size_t day = 0; day < Days().size(); ++day) {
        if (IsWithinDay(day, now)) {
            // Counted from 1, while the list counts from 0: the entry at index 0 is day 1. Between
            // days, and before or after them, the result is -1.
            return static_cast<int>(day) + 1;
        }
    }
    return -1;
}

DateTime FishingEvent::NowStartTime() {
    const DateTime now = Now();
    for (size_t day = 0; day < Days().size(); ++day) {
        if (IsWithinDay(day, now) && !Days()[day].startTime.empty()) {
            return StartOf(day);
        }
    }
    // With no day running, the start is the far future and NowEndTime gives the far past, so a
    // comparison with the present reads as not begun or already over.
    return DateTime::MaxValue();
}

DateTime FishingEvent::NowEndTime() {
    const DateTime now = Now();
    for (size_t day = 0; day < Days().size(); ++day) {
        if (IsWithinDay(day, now) && !Days()[day].endTime.empty()) {
            return EndOf(day);
        }
    }
    return DateTime::MinValue();
}

bool FishingEvent::NowJackpotTime() {
    const DateTime now = Now();
    for (size_t day = 0; day < Days().size(); ++day) {
        // The draw lasts from the day's settlement start until the next day starts, or until the
        // season finishes for the last day. It can therefore be true while GetEventState says
        // Closing.
        if (SettleOf(day) <= now && now <= NextOf(day)) {
            return true;
        }
    }
    return false;
}

DateTime FishingEvent::GetJackpotStartTime() {
    const DateTime now = Now();
    for (size_t day = 0; day < Days().size(); ++day) {
        // The first draw still ahead in list order is taken, so the days must be listed in order
        // of time. A draw that has already started is passed over for the next one, and the far
        // past means that none is left.
        if (!Days()[day].settlementStartTime.empty() && SettleOf(day) > now) {
            return SettleOf(day);
        }
    }
    return DateTime::MinValue();
}

bool FishingEvent::GetFishPageReddotState() {
    // Lit only while a day is running and the lures are full, when further waiting would gain
    // nothing. The clock's count is used so that the dot appears without the fish page being
    // opened.
    return GetEventState() == EventState::InProgress &&
           LuresByTheClock() >= SharedData().fishingEventConstData->lureMax;
}

bool FishingEvent::GetPassPageReddotState() {
    const vantel::ResponseFishingEventPassInfo* pass = Pass();
    if (!pass || pass->fishingPass.empty()) {
        return false;
    }
    // The bonus rewards count only when the pass has steps; an empty step list has already
    // answered false.
    return std::ranges::any_of(pass->fishingPass, HasTakeableStep) || CanReceivedBonusRewardCount() > 0;
}

bool FishingEvent::GetQuestPageReddotState() {
    const vantel::ResponseFishingEventDto* record = Record();
    if (!record || !record->quest) {
        return false;
    }
    return std::ranges::any_of(*record->quest, [](const vantel::ResponseFishingEventQuest& quest) {
        return quest.isCleared && !quest.isRewarded;
    });
}

bool FishingEvent::GetJackpotPageReddotState() {
    return false;
}

bool FishingEvent::GetReddotState() {
    return GetFishPageReddotState() || GetPassPageReddotState() || GetQuestPageReddotState();
}

// The flag tells that this season's icon was opened here, so a finished season found at login,
// with the flag still down, does not trigger a new read.
bool FishingEvent::HasOpenedSeasonFinished() {
    return *iconFlag && Season() && FinishTime() < Now();
}

// The seasons run back to back on the server: the one after the finish is only known by asking. The icon is
// opened again only by a season that runs, so a finish is asked about once.
Task<> FishingEvent::ReadTheNextSeason() {
    // Lowered before the wait, so an OpenEvent call made meanwhile does not start a second read.
    // If the answer still holds the finished season, the OpenEvent at the end finds the state None
    // and stops.
    iconFlag = false;
    co_await UpdateFishingData();
    OpenEvent();
}

void FishingEvent::OpenEvent() {
    if (HasOpenedSeasonFinished()) {
        Task<> reread = ReadTheNextSeason();
        return;
    }
    // The raised flag makes repeated calls harmless: the popup is shown once, not each time the
    // event is checked.
    if (*iconFlag || GetEventState() == EventState::None || !IsContentOpen()) {
        return;
    }
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->ContentsPopups().ShowFishingEventContentsPopup();
    }
    FishingEventScreens::SetActiveIcon(true);
    // Raised last, once the popup and icon are up; from here HasOpenedSeasonFinished watches for
    // this season's finish.
    iconFlag = true;
}

}  // namespace ember::Player
