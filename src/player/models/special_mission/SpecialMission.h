#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/special_mission/SpecialMissionRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember::Player {

/// The special mission: a one-time event for new players, started once the tutorial chain is done and run
/// for a time that the server gives. Five missions (link the account, choose a nickname, buy red gems, clear
/// all, remove the ads) each earn a reward, taken in order; a time that ran out may be extended a
/// server-given number of times. The server holds it all; this keeps its last answer and decides what the
/// popup and the HUD icon show.
class SpecialMission {
public:
    /// Indexes the missions, in the server's order.
    enum class MissionType {
        Account = 0,
        NickName = 1,
        RedGem = 2,
        AllClear = 3,
        RemoveAD = 4
    };
    static constexpr int MISSION_TYPE_COUNT = 5;

    using CallBack = std::function<void()>;

    static int ExtendCount() { return *extendCount; }
    static int ExtendCountLimit() { return *extendCountLimit; }
    static bool HasInit() { return *hasInit; }

    /// Hides the icon while the content is locked.
    static bool CheckContentsLocked();
    /// At the user state's start: starts the event once the tutorial is done, or reads it.
    static void Init();
    /// As the tutorial's completion reward is taken.
    static void Create();
    static Task<> AsyncStart();
    static Task<> AsyncGet(CallBack pCallBack);
    static void UpdateState(CallBack pCallBack);
    static void UpdateData(const vantel::ResponseGetSpecialMissionDto& pRes);

    /// After the player's first defeat, once per player.
    static void ShowPopup();
    static Task<> AsyncShowPopup();

    static bool IsClearCheck(int pMissionType);
    static bool IsClearCheck(MissionType pMissionType) {
        return IsClearCheck(static_cast<int>(pMissionType));
    }
    static bool IsRewardCheck(int idx);
    static bool GetAllClearReward();
    static int ClearedCount();
    static int RewardedCount();
    static bool CanGetReward();
    static bool GetRewardAllRecevie();
    static bool IsEventEnd();
    static TimeSpan GetRemainTime();
    static bool CanExtendTimeLimit();
    static void ExtendTimeLimit(CallBack pCallBack);
    static Task<> AsyncExtendTimeLimit(CallBack pCallBack);
    static void GetReward(CallBack pCallBack);
    static Task<> AsyncGetReward(CallBack pCallBack);
    static bool GetReddotState();
    /// The first entry of the reward bundle of the step `itemOrder`.
    static std::optional<vantel::MailBundleDto> GetRewardMailBundle(int itemOrder);

private:
    static inline Resettable<DateTime> startTime;
    static inline Resettable<DateTime> endTime;
    static inline Resettable<int> extendCount;
    static inline Resettable<int> extendCountLimit;
    static inline Resettable<std::vector<bool>> getReward;
    static inline Resettable<std::vector<bool>> isClear;
    static inline Resettable<bool> hasInit;
};

}  // namespace ember::Player
