/*
 * Starts limits, counters, missions and event progress afresh when the server's calendar turns.
 * During play the clock calls the OnNext methods and RefillLimits; at the start of play the Init
 * methods compare stored times with the present and catch up on what turned while away. The two
 * paths meet in the activity log: each new day writes an entry, and the newest entry tells the
 * next start which periods have passed.
 */
#include "player/rules/life_cycle/CalendarRules.h"

#include "core/time/Calendar.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/ad_bird/AdBirdRules.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/events/DrawEventRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/life_cycle/LifeCycleServices.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/store/StoreRules.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

using enum DayOffsetType;

// A period without a limit of its own in the store maps to NONE.
LimitItemType StoreLimitOf(DayOffsetType period) {
    switch (period) {
        case DAY:
            return LimitItemType::DAY;
        case WEEK:
            return LimitItemType::WEEK;
        case MONTH:
            return LimitItemType::MONTH;
        default:
            return LimitItemType::NONE;
    }
}

}  // namespace

// Covers the one period it is given: a day that also begins a month needs a call for DAY and
// another for MONTH.
void CalendarRules::RefillLimits(DayOffsetType period) {
    state.Stages().InitLimitStageClearCount(period);
    state.Store().ResetBuyStoreItemCount(StoreLimitOf(period));
}

// The limits are not refilled here, as the clock calls RefillLimits for each period through
// callbacks of its own.
void CalendarRules::OnNextDay() {
    DayMissionRules& missions = state.DayMissions();
    missions.ResetDayMission();
    // An active ad pass counts as one watched ad of the new day. This must follow the reset, or
    // the credit would go to the old day's progress.
    if (state.Buffs().IsAdPassActivated()) {
        missions.SetDayMission(MissionType::WATCH_AD, missions.GetDayMissionValue(MissionType::WATCH_AD) + 1);
    }

    InitTodayBossRaidScore();
    // Without this entry the next start would take the day for a new one. Say play runs past
    // midnight, stops at 00:10 and starts again at 09:00: the newest entry is then of today, so
    // the limits that were refilled at midnight are not refilled a second time.
    LogToday();
    ResetDailyCounters();

    auto& models = services.Of<LifeCycleServices>();
    models.InitMissionPassMission();
    // The day's pass and VIP rewards are known only to the server.
    models.RefreshSeasonPass();
    state.ContentsPopups().ShowContentsOpenPopups();
    models.OpenLuckyPig();
}

void CalendarRules::OnNextMinute() {
    state.ContentsPopups().ShowWorldBattleFieldContentsPopupCheckOpenTime();
    services.Of<LifeCycleServices>().OpenLuckyPig();
    state.UserEvents().CreateConsume();
    state.UserEvents().OpenBeastDemonEvent();
}

void CalendarRules::OnNextSecond() {
    state.AdBird().ShowADbirdCheckOpenTime();
    state.UserEvents().OpenFishingEvent();
}

// Each period is refilled at most once, however many days, weeks or months went by.
void CalendarRules::InitLimitedTimeContents() {
    const int64_t now = services.ServerTimeTick();
    const int64_t last = TakeLastLoggedTime(now);
    // With no entry there is no last day to compare with, so nothing is refilled. The played state
    // logs today, which gives its next start a day to count from; a snapshot is left without an
    // entry.
    if (last == 0) {
        if (LogsItsFirstDay()) {
            LogToday();
        }
        return;
    }

    // The three checks stand apart, as one absence can cross several borders: from 31 January to 1
    // February both the day and the month turn, the week only if it ends there too. All of them
    // use the `last` read above, so the entry that LogToday adds here does not hide the change
    // from the later checks.
    if (Common::CheckDateHasChanged(last, now, DAY)) {
        LogToday();
        RefillLimits(DAY);
        ResetDailyCounters();
    }
    if (Common::CheckDateHasChanged(last, now, WEEK)) {
        RefillLimits(WEEK);
    }
    if (Common::CheckDateHasChanged(last, now, MONTH)) {
        RefillLimits(MONTH);
        // True for a snapshot only. For the played state this catch-up leaves the ordeal stages
        // alone.
        if (ResetsOrdealMonthly()) {
            state.OrdealDungeon().InitOrdealStageAll(OrdealDungeonResetType::Monthly);
        }
    }
}

int64_t CalendarRules::TakeLastLoggedTime(int64_t now) {
    OrderedMap<int64_t, int64_t>& log = records.activityLogGroupInfo.BuyStoreItemMap;

    int64_t last = 0;
    for (const int64_t time : log.Keys()) {
        // A time ahead of now would win as the newest and stand for the last day of play. With now
        // at 1000 and entries at 400, 900 and 1300, the last is dropped and 900 is returned. An
        // entry at exactly now stays.
        if (time > now) {
            log.Remove(time);
            services.Save(LocalSaveDataType::ACTIVITY_LOG);
        } else {
            last = std::max(last, time);
        }
    }
    return last;
}

// Marks the day without a purchase. TakeLastLoggedTime reads only the times of the log, so the
// amount plays no part there.
void CalendarRules::LogToday() {
    state.ActivityLog().AddUserActivityLog(ActivityType::BUY_STORE_ITEM, Decimal());
}

void CalendarRules::ResetDailyCounters() {
    if (KeepsDailyCounters()) {
        state.Flags().SetIsDailyBattleFieldReddot(false);
        state.SpeedMode().SetSpeedModePlayCount(0);
        // The donations start again each day: their dot comes back also for a day that turned while away.
        ReddotRules::SetGuildDonationReddot(false);
    }
}

void CalendarRules::InitDayMission() {
    const int64_t lastReset = records.missionResetTime;
    // A reset time of 0 means that the missions were never reset, so they are reset now. A second
    // start on the same day keeps the day's progress.
    if (lastReset == 0 || Common::CheckDateHasChanged(lastReset, services.ServerTimeTick(), DAY)) {
        state.DayMissions().ResetDayMission();
    }
}

void CalendarRules::InitTodayBossRaidScore(bool forced) {
    if (forced) {
        ForgetTodaysRaids();
        return;
    }

    using enum BossRaidType;
    // The guild raid's score of today starts again too, though it keeps no count of clears.
    for (const BossRaidType raid : {RAID_1, RAID_2, RAID_3, RAID_4, RAID_5, RAID_6, RAID_100, GUILD_RAID_1}) {
        state.BossRaids().InitTodayBossRaidScore(raid);
    }
}

// Writes through pointers into the records themselves, whatever day the scores are from. The clear
// counts of a snapshot stay as stored.
void CalendarRules::ForgetTodaysRaids() {
    UserSubInfo& info = records.userSubDataInfo;
    for (double* score : {&info.TodayBossRaidScore, &info.TodayBossRaidScore2, &info.TodayBossRaidScore3,
                          &info.TodayBossRaidScore4, &info.TodayBossRaidScore5, &info.TodayBossRaidScore6}) {
        *score = 0;
    }

    if (KeepsDailyCounters()) {
        for (int* clears :
             {&info.BossRaidClearCount, &info.BossRaidClearCount2, &info.BossRaidClearCount3,
              &info.BossRaidClearCount4, &info.BossRaidClearCount5, &info.BossRaidClearCount6}) {
            *clears = 0;
        }
    }
    services.Save(LocalSaveDataType::SUB_DATA);
}

void CalendarRules::InitThanksGivingEventValue() {
    // A season whose start cannot be read is no season, so its progress stays as it was.
    const std::optional<int64_t> startTick = GameVariables::ThanksgivingEventStartTimeTick();
    UserSubInfo& info = records.userSubDataInfo;
    // A reset time at or after the start shows that this season's reset is done already.
    if (!startTick || info.LastUseItemEventResetTime >= *startTick) {
        return;
    }
    const DateTime start(*startTick);

    // An event that begins next year can have the earlier day of the year. A time before its start would have
    // the progress reset again at each start of the game.
    const DateTime now = services.ServerTimeKstNow();
    // Either branch gives a time no earlier than the start, so the check above stops the next
    // reset. Start 10 November (day 314) and now 20 November (day 324) gives now. Start 5 January
    // of next year and now 20 December has the earlier day of the year too, but the later of the
    // two times is the start, so the start is kept. A start with a later or equal day of the year
    // is taken as it is.
    info.LastUseItemEventResetTime =
        (start.DayOfYear() < now.DayOfYear() ? std::max(now, start) : start).Ticks();

    info.ResetUseItemEventCount = 0;
    // Only the entries of the current event type go; those of other types stay in both maps.
    info.UseItemEventCountMap.Remove(GameVariables::CurrentThanksGivingUseItemEventType);
    info.ReceivedUseItemEventMap.Remove(GameVariables::CurrentThanksGivingUseItemEventType);

    info.DrawEventLevel = 1;
    info.DrawEventResultSet.Clear();
    info.DrawEventPrizeSet.Clear();
    // The list is made once the level and both sets are back at their beginning, so nothing of the
    // earlier season is left in the records when it is built.
    state.DrawEvent().MakeDrawEventResultDataList();
    services.Save(LocalSaveDataType::SUB_DATA);
}

// Keeps the season's start in a field of its own, apart from the reset time that decides whether
// progress is cleared. When the start cannot be read, the stored one stays.
void CalendarRules::SaveThanksGivingEventInfo() {
    const std::optional<int64_t> startTick = GameVariables::ThanksgivingEventStartTimeTick();
    if (!startTick) {
        return;
    }
    records.userSubDataInfo.ThanksGivingEventStartTime = *startTick;
    services.Save(LocalSaveDataType::SUB_DATA);
}

}  // namespace ember
