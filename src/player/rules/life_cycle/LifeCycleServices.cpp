/*
 * Ties the life cycle rules to the running game: the clock, the timer routines, and the models and
 * screens of other features. StartClock hooks the calendar rules to the clock, and StartTimers and
 * StopTimers run and end two routines held in slots. The remaining overrides pass straight on to
 * the feature that does the work.
 */
#include "player/rules/life_cycle/LifeCycleServices.h"

#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/ports/RewardModels.h"
#include "player/ports/TimeAttackScreens.h"
#include "player/rules/life_cycle/CalendarRules.h"
#include "player/rules/life_cycle/TimerRules.h"

namespace ember {
namespace {

class LiveLifeCycleServices final : public LifeCycleServices {
public:
    void StartClock() override {
        TimeManager& clock = TimeManager::Instance();
        // The calendar is subscribed once for each clock. A second start of play with the same
        // clock would otherwise add every callback again, and each would then run twice whenever a
        // period turns. A different clock instance has none of the callbacks yet, so it gets them.
        if (subscribedClock.Get() != &clock) {
            subscribedClock = &clock;
            Subscribe(clock, &UserInfoManager::Instance().Rule<CalendarRules>());
        }
        clock.StartInitTimer();
    }

    void StartTimers() override {
        UserInfoManager& user = UserInfoManager::Instance();
        // The slot holds the routine, so that a repeated start replaces it and StopTimers can
        // reach it.
        user.RestartRoutine(timerPerSecondRoutine, user.Rule<TimerRules>().TimerPerSecond());
        user.RestartRoutine(updateShowcaseReddotRoutine,
                            user.Rule<TimerRules>().UpdateShowcaseReddotRoutine());
    }

    void StopTimers() override {
        timerPerSecondRoutine.StopAndClear();
        updateShowcaseReddotRoutine.StopAndClear();
    }

    // An empty result makes the caller fall back on the tabs in the save.
    std::optional<PresetTabs> EquippedPresetTabs() const override {
        return FeatureModels::EquippedPresetTabs();
    }

    void InitSpeicalMission() override { FeatureModels::InitSpecialMission(); }
    void InitLuckyPig() override { FeatureModels::InitLuckyPig(); }
    void InitStarterPackage() override { FeatureModels::InitStarterPackage(); }
    void InitAdRemovePackage() override { FeatureModels::InitAdRemovePackage(); }
    void InitNewUserGuideEvent() override { FeatureModels::InitNewUserGuideEvent(); }
    void InitTimeAttackIcon() override { TimeAttackScreens::InitTimeAttackIcon(); }
    void InitMissionPassMission() override { FeatureModels::InitMissionPassMission(); }
    void RefreshSeasonPass() override { RewardModels::RefreshSeasonPass(); }
    void OpenLuckyPig() override { FeatureModels::OpenLuckyPig(); }
    void CheckInstantPackageIcon() override { FeatureModels::CheckInstantPackageIcon(); }

private:
    static void Subscribe(TimeManager& clock, CalendarRules* calendar) {
        using enum DayOffsetType;
        for (const DayOffsetType period : {DAY, WEEK, MONTH}) {
            // The callback outlives the loop, so it holds a copy of the period. The calendar is
            // held as a bare pointer and must live as long as the clock may call it.
            clock.AddActionForNextDay(period, calendar,
                                      [calendar, period] { calendar->RefillLimits(period); });
        }

        // The turn of a day thus has two callbacks: the refill of the daily limits from the loop
        // above, and this one for the rest.
        clock.AddActionForNextDay(DAY, calendar, &CalendarRules::OnNextDay);
        clock.AddActionForNextMin(calendar, &CalendarRules::OnNextMinute);
        clock.AddActionForNextSecond(calendar, &CalendarRules::OnNextSecond);
    }

    Ref<TimeManager> subscribedClock;
    RoutineSlot timerPerSecondRoutine;
    RoutineSlot updateShowcaseReddotRoutine;
};

}  // namespace

std::unique_ptr<LifeCycleServices> LifeCycleServices::MakeLive() {
    return std::make_unique<LiveLifeCycleServices>();
}

}  // namespace ember
