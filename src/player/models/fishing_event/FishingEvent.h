#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/fishing_event/FishingEventRecords.h"

namespace ember::Player {

/// The fishing event: a season of fishing days held by the server, in which the player casts lures for
/// points, fills a gauge towards a mythic catch, clears quests, climbs a pass with a free and two bought
/// tracks, buys from a shop and takes part in a daily jackpot. This keeps the server's last record of it,
/// reads the season's state from that record and the clock, and runs the event's requests.
class FishingEvent {
public:
    enum class EventState {
        None = 0,
        Preparing = 1,
        InProgress = 2,
        Settling = 3,
        Closing = 4,
    };

    /// The pass tracks that can be bought, as the purchase names them.
    enum class PassType {
        Expert = 0,
        Master = 1,
    };

    static constexpr int LURE_ITEM_ID = 20245;

    /// The server's last record; none until the first status arrives.
    static inline Resettable<std::optional<vantel::ResponseFishingEventDto>> cacheData;
    /// When the server last added a lure, in Korean time. The fish page moves it on as it adds lures itself.
    static inline Resettable<DateTime> ChargeTime{DateTime::MaxValue()};
    /// The HUD icon has been opened in this run.
    static inline Resettable<bool> iconFlag;

    // Values of the record.

    /// -1 without a record.
    static int EventId();
    static std::vector<int> GroupServers();
    static float FishPoint();
    /// The mythic gauge, in percent.
    static int Gauge();
    static int LureUsedCnt();
    static int BonusRewardCount();
    static int CanReceivedBonusRewardCount();
    static int BonusProgressAmount();
    static bool PurchasedExpertPass();
    static bool PurchasedMasterPass();
    static int MyJackpotPoint();
    static int TotalJackpotPoint();
    static int TotalFishPoint();
    /// The season is shown from here, in Korean time.
    static DateTime ReadyTime();
    /// The season ends here, in Korean time.
    static DateTime FinishTime();
    /// The number of fishing days.
    static int EventDay();

    static bool IsClearPass(int id);
    static bool IsRewardFreePass(int id);
    static bool IsRewardExpertPass(int id);
    static bool IsRewardMasterPass(int id);
    static int GetMissionProgressAmount(int id);
    static bool IsClearMission(int id);
    static bool IsRewardMission(int id);
    static int GetProductPurchaseCount(int id);
    /// The model keeps no winner of a day.
    static std::optional<vantel::ResponseFishingEventHistory> GetDayJackpotUser(int day);
    static std::optional<std::vector<vantel::MailBundleDto>> GetDayJackpotUserReward(int day);

    // The season by the clock.

    static DateTime FirstStartTime();
    static DateTime LastEndTime();
    static EventState GetEventState();
    /// The fishing day of now, from 1; -1 between days or without days.
    static int GetNowDay();
    static DateTime NowStartTime();
    static DateTime NowEndTime();
    /// Some day's jackpot window holds now.
    static bool NowJackpotTime();
    /// The next jackpot window's start; the earliest time when none is ahead.
    static DateTime GetJackpotStartTime();

    // Red dots.

    static bool GetFishPageReddotState();
    static bool GetPassPageReddotState();
    static bool GetQuestPageReddotState();
    static bool GetJackpotPageReddotState();
    static bool GetReddotState();

    /// Opens the HUD icon and the event's opening popup, once a run, while the season is on. Once the season
    /// opened has finished, the status is read again, once, and the next season opens as at a fresh start.
    static void OpenEvent();

    // Server operations.

    /// Each answers whether the server gave the data; a refusal keeps what was known.
    static Task<bool> UpdateFishingData();
    static Task<bool> UpdateFishingQuestData();
    static Task<bool> UpdateFishingPassData();
    /// Whether the server gave the purchases made.
    static Task<bool> UpdateFishingProductData();
    static Task<> UpdateFishingJackpotData();
    /// The result of a cast that the server took; the caller shows the catch and grants it.
    static Task<std::optional<vantel::ResponesFishingEventFishingResult>> RunFishing(
        bool IsMythicFishing, std::function<void()> callback = {});
    static void PurchasePass(PassType passType, std::function<void()> callback = {});
    static Task<> GetPassReward(int id, std::function<void()> callBack = {});
    /// The pass's bonus reward; nothing is sent while none waits.
    static Task<std::optional<vantel::ResponseFishingEventPassReward>> GetPassReward(
        std::function<void()> callback = {});
    static Task<> QuestReward(int questId, std::function<void()> callback = {});
    static Task<vantel::ResponseFishingEventRankingDto> AsyncGetCharacterFishingEventRank(int start,
                                                                                          int stop);
    static Task<vantel::ResponseFishingEventRankingDto> AsyncGetShockTroopFishingEventRank(int start,
                                                                                           int stop);
    static Task<vantel::ResponseFishingEventRankingDto> AsyncGetShockTroopMemberFishingEventRank(
        int start, int stop, int shockTroopId);
    /// The jackpot's own reward comes by mail: nothing to do here.
    static Task<> GetJackpopupReward();

private:
    static bool HasOpenedSeasonFinished();
    static Task<> ReadTheNextSeason();
};

}  // namespace ember::Player
