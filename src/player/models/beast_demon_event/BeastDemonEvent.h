#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/beast_demon_event/BeastDemonEventRecords.h"
#include "tables/shared/MissionPassMissionType.h"

namespace ember::Player {

/// The beast demon event: a run that the server starts for each player once beast demons open, with daily
/// quests, a pass reached by the beast demons summoned in the run, and packages. This keeps the server's
/// last record of it and the run's own quest counters, tells whether the run is on, opens the HUD icon,
/// works out the icon's red dot and reports quest progress.
class BeastDemonEvent {
public:
    using Callback = std::function<void()>;
    using MissionType = vantel::MissionPassMissionType;

    /// The HUD icon has been opened in this run.
    static inline Resettable<bool> iconFlag;
    /// The server's last record, whatever it answered; none until the first arrives.
    static inline Resettable<std::optional<vantel::ResponseBeastDemonEventDto>> beastDemonEventCache;
    /// The player has not opened the event from its icon in this run: the red dot stays on.
    static inline Resettable<bool> iconClickFlag{true};
    /// The summons that the pass counts: the record's, plus those the summon panel made since.
    static inline Resettable<int> spawnCnt;

    // Quest counters.

    static int64_t GetQuestCnt(MissionType pMissionType);
    static void SetQuestCnt(MissionType pMissionType, int64_t pValue);
    static void AddQuestCnt(MissionType pMissionType, int64_t pValue);

    // The record.

    /// The load at login.
    static void Init(const std::optional<vantel::ResponseBeastDemonEventDto>& pResponseBeastDemonEventDto);
    /// Opens the icon when the run is already on.
    static void Init();
    /// Asks the server to start the run unless it already has, and opens the icon if that makes it run.
    static void CreateEvent();

    /// Nothing is sent once a run has started.
    static Task<> AsyncDataStart(Callback callBack = {});
    /// The loads end false when the server refuses: the held record stays as it was and the callback is not
    /// run, so that a refusal never reads as an event without times or lists.
    static Task<bool> AsyncDataAll(Callback callBack = {});
    static Task<bool> AsyncDataDailyQuest(Callback callBack = {});
    static Task<bool> AsyncDataSummonPass(Callback callBack = {});
    static Task<bool> AsyncDataProduct(Callback callBack = {});

    /// Counts progress of a quest type; the types that the server counts itself are only counted here.
    static Task<> AsyncQuestClear(MissionType questType, int64_t processAmount);

    // The run by the clock.

    static bool IsActiveEvent();
    static TimeSpan GetRemainTime();
    static bool IsEventEnd();

    /// Turns the HUD icon on, once a run, while the event is on.
    static void OpenEvent();
    static bool GetReddotState();

private:
    static inline Resettable<std::map<MissionType, int64_t>> _questCnt;
};

}  // namespace ember::Player
