/*
 * Keeps the player's event records: daily logs for the mission pass and the ordeal dungeon, one
 * log per run of a ranking event, and the quest counts, rewards and times of the new user guide
 * event. The counting methods ask EventLogServices which mission or run is active, add to the
 * matching log, save it and return the new total. Old days and runs are dropped as new ones are
 * added, which bounds the growth of the saves. Control mails reach the guide event through
 * SetNewUserEventGuideData, which uses the same setters and counters as other callers.
 */
#include "player/rules/events/EventLogRules.h"

#include <algorithm>
#include <limits>

#include "core/time/KoreanTime.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/records/StoredTime.h"
#include "player/rules/events/EventLogServices.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

// Year, month and day run from largest to smallest with fixed widths, so the text order of the
// keys is their date order. DayOf relies on that to find the oldest day.
constexpr const char* DAY_KEY_PATTERN = "yyyy-MM-dd";
constexpr char PERIOD_SEPARATOR = '~';

/// A day log keeps this many days before today.
constexpr size_t KEPT_DAYS = 60;

/// A ranking event keeps this many runs before the newest.
constexpr int KEPT_EARLIER_RUNS = 2;

// What a control mail of the guide event does, by its item id.
enum class GuideMailAction {
    MOVE_START = 0,
    MOVE_END = 1,
    COMPLETE_QUEST = 2,
    COMPLETE_ALL = 3,
    START = 4
};

/// The time moved by a control mail's minutes. They come from the server, so a shift past the dates that
/// exist stops at their ends rather than failing the mail.
DateTime ShiftedTime(DateTime time, int64_t minutes) {
    // Past the calendar's length every shift reaches an end, and in ticks it would overflow.
    const int64_t calendarMinutes = DateTime::MaxValue().Ticks() / TimeSpan::TICKS_PER_MINUTE + 1;
    // The division above drops a remainder, so its added 1 makes the bound cover the whole
    // calendar. Only after this clamp can the minutes be multiplied into ticks without overflow.
    // Negative minutes move the time earlier.
    const int64_t bounded = std::clamp(minutes, -calendarMinutes, calendarMinutes);
    return time.AddClamped(TimeSpan(bounded * TimeSpan::TICKS_PER_MINUTE));
}

/// Adds to a saved total, which stops at the ends of an int rather than wrapping.
void AddTo(int& total, int amount) {
    // The sum is formed in 64 bits, since an int would overflow before it could be clamped. For
    // example, 2147483000 plus 1000 is stored as 2147483647.
    const int64_t sum = int64_t{total} + amount;
    total = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string PeriodOf(DateTime start, DateTime end) {
    return GameExtensions::ToIsoString(start) + PERIOD_SEPARATOR + GameExtensions::ToIsoString(end);
}

/// Makes room for today in a log that is kept by day.
template <class Log>
Log& DayOf(OrderedMap<std::string, Log>& days, const std::string& today) {
    if (!days.Contains(today)) {
        const std::vector<std::string> keys = days.Keys();
        // The test runs before today is added: 60 stored days all stay and today makes 61, while
        // at 61 the oldest goes first. One day at most is removed for each new one. `keys` is a
        // separate list, so the key passed to Remove doesn't point into the map being changed.
        if (keys.size() > KEPT_DAYS) {
            days.Remove(*std::ranges::min_element(keys));
        }
        days.Add(today, Log());
    }
    return days.At(today);
}

}  // namespace

EventLogRules& PlayerState::EventLogs() {
    return Rule<EventLogRules>();
}

// Days follow Korean time, so a new key begins at midnight there, which is 15:00 UTC.
std::string EventLogRules::TodayKey() const {
    return services.ServerTimeKstNow().ToString(DAY_KEY_PATTERN);
}

// Returns today's total for the mission, not the total of the whole pass, because each day has its
// own entry. Without a running mission of this type nothing is logged and the result is 0.
int EventLogRules::AddMissionPassLog(vantel::MissionPassMissionType missionType, int processAmount,
                                     int currencyKey, int currencyAmount) {
    const auto mission = services.Of<EventLogServices>().FindRunningPassMission(missionType);
    if (!mission) {
        return 0;
    }

    auto& today = DayOf(records.missionPassLogMap, TodayKey());
    // The period is written only with the first entry of the day; later calls that day add to the
    // amounts and leave it as it was.
    if (!today.Contains(mission->missionId)) {
        today.Add(mission->missionId, {.MissionId = mission->missionId,
                                       .Period = PeriodOf(mission->passStart, mission->passEnd)});
    }

    UserMissionPassLogData& log = today.At(mission->missionId);
    AddTo(log.CurrencyDataMap[currencyKey], currencyAmount);
    AddTo(log.TotalProcessAmount, processAmount);
    services.Save(LocalSaveDataType::MISSION_PASS_LOG);
    return log.TotalProcessAmount;
}

// Each reset adds an entry of its own, so several on one day are all kept in the order they
// happened.
void EventLogRules::AddOrdealDungeonLog(OrdealDungeonResetType resetType, int floor) {
    auto& today = DayOf(records.ordealDungeonResetLogMap, TodayKey());
    today.push_back(
        {.ResetType = resetType, .ResetTime = services.ServerTimeKstNow().ToString(), .Floor = floor});
    services.Save(LocalSaveDataType::ORDEAL_DUNGEON_RESET_LOG);
}

void EventLogRules::SetOrdealDungeonResetTime() {
    records.userSubDataInfo.LastOrdealDungeonResetTime = services.ServerTimeKstNow().ToString();
    services.Save(LocalSaveDataType::SUB_DATA);
}

// The run must not be in the log yet, which both callers test first. It doesn't save, because
// CountRankingProgress follows and does so.
void EventLogRules::AddRankingEventRun(const RankingEventRun& run) {
    auto& runs = records.rankingEventLogMap;
    std::vector<std::string> sameEvent;
    for (const auto& [uuid, log] : runs) {
        if (log.EventId == run.eventId) {
            sameEvent.push_back(uuid);
        }
    }
    // Runs are added in their order, so the first is the oldest.
    if (static_cast<int>(sameEvent.size()) > KEPT_EARLIER_RUNS) {
        runs.Remove(sameEvent.front());
    }

    const std::string period = PeriodOf(GameExtensions::ConvertUtcToKST(run.startTime),
                                        GameExtensions::ConvertUtcToKST(run.finishTime));
    runs.Add(run.eventUuid, {.EventId = run.eventId, .Period = period});
}

// The run must already have its log, so AddRankingEventRun comes first for a new one.
int EventLogRules::CountRankingProgress(const RankingEventRun& run,
                                        vantel::RankingEventMissionType missionType, int processAmount,
                                        int currencyKey, int currencyAmount) {
    UserRankingEventLogData& log = records.rankingEventLogMap.At(run.eventUuid);
    AddTo(log.CurrencyDataMap[currencyKey], currencyAmount);
    // For this type the amount is the standing itself and replaces the total: after 120, an amount
    // of 125 gives 125. For the other types the amount is a step, so 120 and 5 give 125. The
    // currency is added up in both cases.
    if (missionType == vantel::RankingEventMissionType::NormalStageClear) {
        log.TotalProcessAmount = processAmount;
    } else {
        AddTo(log.TotalProcessAmount, processAmount);
    }
    services.Save(LocalSaveDataType::RANKING_EVENT_LOG);
    return log.TotalProcessAmount;
}

int EventLogRules::AddRankingEventLog(vantel::RankingEventMissionType missionType, int processAmount,
                                      int currencyKey, int currencyAmount) {
    const auto run = services.Of<EventLogServices>().GetRankingEventRun(missionType);
    if (!run || run->eventUuid.empty()) {
        return 0;
    }
    const DateTime now = services.ServerTimeKstNow();
    // The run's times are in UTC and `now` is in Korean time, so they are converted before
    // comparing; otherwise the window would be nine hours off. Both ends belong to the run.
    const bool isOn = GameExtensions::ConvertUtcToKST(run->startTime) <= now &&
                      now <= GameExtensions::ConvertUtcToKST(run->finishTime);
    if (!isOn) {
        return 0;
    }

    if (!records.rankingEventLogMap.Contains(run->eventUuid)) {
        AddRankingEventRun(*run);
    }
    return CountRankingProgress(*run, missionType, processAmount, currencyKey, currencyAmount);
}

// Acts only on a run that has no log yet, which it creates and counts into. In every other case
// the caller's total comes back unchanged, so a repeated call for the same run adds nothing. The
// run's start and finish are not compared with the clock here.
int EventLogRules::CheckRankingEventLog(vantel::RankingEventMissionType missionType, int processAmount,
                                        int currencyKey, int currencyAmount, int totalProcessAmount) {
    const auto run = services.Of<EventLogServices>().GetRankingEventRun(missionType);
    if (!run || run->eventUuid.empty() || records.rankingEventLogMap.Contains(run->eventUuid)) {
        return totalProcessAmount;
    }

    AddRankingEventRun(*run);
    return CountRankingProgress(*run, missionType, processAmount, currencyKey, currencyAmount);
}

// A run without a log reads as 0, the same as one with no progress.
int EventLogRules::GetTotalProcessAmount(const std::string& uuid) const {
    const UserRankingEventLogData* log = records.rankingEventLogMap.Find(uuid);
    return log ? log->TotalProcessAmount : 0;
}

void EventLogRules::AddNewUserEventQuestData(vantel::MissionPassMissionType type, int64_t value) {
    // The count comes from a save: it stops at its top rather than wrap, and never goes below zero.
    const int64_t count = GetNewUserEventQuestCount(type);
    // The getter never returns less than 0, so this subtraction can't overflow. With 3 left before
    // the top, a value of 10 adds 3; with a count of 5, a value of -8 gives 0.
    const int64_t room = std::numeric_limits<int64_t>::max() - count;
    records.userEtcInfo.NewUserEventQuestMap[type] = std::max<int64_t>(count + std::min(value, room), 0);
    services.Save(LocalSaveDataType::ETC);
}

int64_t EventLogRules::GetNewUserEventQuestCount(vantel::MissionPassMissionType type) const {
    return std::max<int64_t>(records.userEtcInfo.NewUserEventQuestMap.ValueOr(type, 0), 0);
}

void EventLogRules::addNewUserEventRewardData(int id) {
    // An id that is already in the map keeps its entry, so marking a reward twice changes nothing.
    records.userEtcInfo.NewUserEventRewardMap.TryAdd(id, true);
    services.Save(LocalSaveDataType::ETC);
}

bool EventLogRules::GetNewUserEventIsRewarded(int id) const {
    return records.userEtcInfo.NewUserEventRewardMap.ValueOr(id, false);
}

bool EventLogRules::GetNewUserEventIsAllClear() const {
    // Each quest of the event, and no other, counts: a save may hold quests that the event no longer has.
    const auto& quests = SharedData().newUserGuideEventQuestData.Rows();
    // A test over no quests would come out true, so an empty table is ruled out first. What counts
    // is that each reward was marked as taken, not that the quest counts were reached.
    return !quests.empty() &&
           std::ranges::all_of(quests, [&](const vantel::NewUserGuideEventQuestData& quest) {
               return GetNewUserEventIsRewarded(quest.id);
           });
}

// `position` is the place in the quest table, not the quest's id. The full target is added on top
// of the present count: 3 of 10 becomes 13. Quests of one type share a count, so targets of 10 and
// 20 add 30 together. The position may come from a mail, so it is checked at full width before the
// cast.
void EventLogRules::CompleteNewUserQuest(int64_t position) {
    const auto& quests = SharedData().newUserGuideEventQuestData.Rows();
    if (position < 0 || position >= static_cast<int64_t>(quests.size())) {
        return;
    }
    const vantel::NewUserGuideEventQuestData& quest = quests[static_cast<size_t>(position)];
    AddNewUserEventQuestData(quest.questType, quest.questValue);
}

// The mail's item count changes meaning with the action: minutes for the two moves, a table
// position for one quest, and unused for the rest. An item id outside the listed actions matches
// no case and does nothing.
void EventLogRules::SetNewUserEventGuideData(const vantel::MailBundleDto& mailBundleDto) {
    const int64_t count = mailBundleDto.itemCount;
    auto& guide = services.Of<EventLogServices>();
    switch (static_cast<GuideMailAction>(mailBundleDto.itemId)) {
        case GuideMailAction::MOVE_START:
            SetNewUserGuideEventStartTime(ShiftedTime(GetNewUserGuideEventStartTime(), count));
            // The icon is refreshed only after the new time is stored, so that it can reflect the
            // change.
            guide.RefreshNewUserGuideEventIcon();
            break;
        case GuideMailAction::MOVE_END:
            SetNewUserGuideEventEndTime(ShiftedTime(GetNewUserGuideEventEndTime(), count));
            guide.RefreshNewUserGuideEventIcon();
            break;
        case GuideMailAction::COMPLETE_QUEST:
            CompleteNewUserQuest(count);
            break;
        case GuideMailAction::COMPLETE_ALL:
            for (int position = 0;
                 position < static_cast<int>(SharedData().newUserGuideEventQuestData.size()); ++position) {
                CompleteNewUserQuest(position);
            }
            break;
        case GuideMailAction::START:
            guide.StartNewUserGuideEvent();
            break;
    }
}

DateTime EventLogRules::GetNewUserGuideEventStartTime() const {
    return ParseStoredTime(records.userEtcInfo.NewUserGuideEventStartTime);
}

// The time is stored as text that the getter parses back, so both must agree on the format. Start
// and end are set independently, and neither setter compares them.
void EventLogRules::SetNewUserGuideEventStartTime(DateTime time) {
    records.userEtcInfo.NewUserGuideEventStartTime = time.ToString();
    services.Save(LocalSaveDataType::ETC);
}

DateTime EventLogRules::GetNewUserGuideEventEndTime() const {
    return ParseStoredTime(records.userEtcInfo.NewUserGuideEventEndTime);
}

void EventLogRules::SetNewUserGuideEventEndTime(DateTime time) {
    records.userEtcInfo.NewUserGuideEventEndTime = time.ToString();
    services.Save(LocalSaveDataType::ETC);
}

}  // namespace ember
