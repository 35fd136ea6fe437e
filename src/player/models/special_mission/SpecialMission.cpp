/*
 * Keeps the server's last answer about the event in shared static state and derives from it what
 * the icon, the badge and the popup show. AsyncStart and AsyncGet fetch that answer, UpdateData
 * replaces the stored copy, and the small queries read it without a call. Extending the time and
 * taking a reward go to the server first; the former stores the state it gets back, the latter
 * reads it anew. The stored times are Korean time, so compare them only with the Korean server
 * clock.
 */
#include "player/models/special_mission/SpecialMission.h"

#include <algorithm>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/ports/ContentsOpenScreens.h"
#include "player/ports/ResultScreens.h"
#include "player/ports/SpecialMissionScreens.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/save/SaveLoadManager.h"
#include "sdk/web/Unanswered.h"
#include "services/ports/Session.h"
#include "session/QXVantelManager.h"
#include "session/special_mission/SpecialMissionCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/MailType.h"

namespace ember::Player {

namespace {

constexpr TextId REWARD_TITLE{21620};
constexpr TextId REWARD_DESC{6284};
constexpr float RESULT_DELAY_SECONDS = 0.1F;
/// Upload now, whatever the chance.
constexpr int SAVE_CHANCE = 100;
constexpr double ROUNDING_POLL_SECONDS = 0.1;
constexpr double DEFEAT_POPUP_DELAY_SECONDS = 2;
constexpr size_t ALL_CLEAR_REWARD = 3;

SpecialMissionCalls& Calls() {
    return QXVantelManager::Instance().Of<SpecialMissionCalls>();
}

FlagRules& Flags() {
    return UserInfoManager::Instance().Flags();
}

/// Keeps the text's zone, then counts in Korean time. A time left out reads as long past, so a mission whose
/// answer has no times reads as ended.
DateTime ToKst(const std::string& text) {
    if (text.empty()) {
        return DateTime::MinValue();
    }
    return GameExtensions::ConvertLocalToKST(GameExtensions::ToDateTime(text));
}

// An index outside the list reads as false, which covers both a list that the server sent short
// and one not filled yet. With three flags, index 3 gives false instead of reading past the end.
bool At(const std::vector<bool>& flags, int index) {
    return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
}

void Run(const SpecialMission::CallBack& callBack) {
    if (callBack) {
        callBack();
    }
}

void ShowIconForState() {
    SpecialMissionScreens::SetActiveIcon(!SpecialMission::GetAllClearReward(),
                                         SpecialMission::GetReddotState());
}

// A tab in front leaves the adventure in view, as the news of a content waits for no more than that.
bool IsAdventureOnFreeScreen() {
    return ContentsOpenScreens::IsAdventureRounding() && ContentsOpen::IsScreenFree(true);
}

}  // namespace

// True means locked, and a user state that does not exist yet counts as locked too. Unlocking does
// not bring the icon back here; the next stored answer does.
bool SpecialMission::CheckContentsLocked() {
    UserInfoManager* user = UserInfoManager::Find();
    if (user && user->Contents().CheckContentsActivate(ContentsLockType::SPECIAL_MISSION, false)) {
        return false;
    }
    SpecialMissionScreens::SetActiveIcon(false, false);
    return true;
}

void SpecialMission::Init() {
    // The mission lives on the server: a game that never signed in has none to ask for.
    if (CheckContentsLocked() || !HasBackendSession()) {
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    // AsyncStart sets the flag only after a start succeeded, so a start that failed is tried again
    // at the next Init.
    if (!user.Flags().GetCheckSpecialMissionStart() && user.TrainingMissions().IsLastTrainingMission()) {
        Create();
    } else {
        AsyncGet({});
    }
}

void SpecialMission::Create() {
    if (CheckContentsLocked() || !HasBackendSession() || *hasInit) {
        return;
    }
    AsyncStart();
}

Task<> SpecialMission::AsyncStart() {
    const vantel::ResponseGetSpecialMissionDto res = co_await Calls().AsyncStartSpecialMission();
    // After a refused start the state is read instead, and AsyncGet shows the icon again if the
    // server does hold a running mission.
    if (res.successCode != 0) {
        *hasInit = false;
        SpecialMissionScreens::SetActiveIcon(false, false);
        AsyncGet({});
        co_return;
    }
    *hasInit = true;
    UpdateData(res);
    ShowIconForState();
    Flags().SetCheckSpecialMissionStart(true);
}

// The callback runs after a refusal too, so it cannot take a fresh answer for granted.
Task<> SpecialMission::AsyncGet(CallBack pCallBack) {
    const vantel::ResponseGetSpecialMissionDto res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncSpecialMissionData());
    if (res.successCode != 0) {
        // The server refuses only a mission never started, which one already read cannot become: that one
        // stays as drawn, and the popup in view says that the read was refused.
        if (*hasInit) {
            SpecialMissionScreens::SayRefused();
        } else {
            SpecialMissionScreens::SetActiveIcon(false, false);
        }
    } else {
        *hasInit = true;
        UpdateData(res);
        // The end has to be tested apart, because ShowIconForState decides on the all-clear reward
        // alone and would leave the icon up after the time ran out.
        if (IsEventEnd()) {
            SpecialMissionScreens::SetActiveIcon(false, false);
        } else {
            ShowIconForState();
        }
    }
    Run(pCallBack);
}

void SpecialMission::UpdateState(CallBack pCallBack) {
    AsyncGet(std::move(pCallBack));
}

// The flag lists are built fresh, so nothing of a former answer stays behind. Position carries the
// meaning: entry 2 of `mission` belongs to the mission type 2, and GetAllClearReward reads entry 3
// of `missionReward`.
void SpecialMission::UpdateData(const vantel::ResponseGetSpecialMissionDto& pRes) {
    *startTime = ToKst(pRes.eventStartTime);
    *endTime = ToKst(pRes.eventEndTime);
    *extendCount = pRes.extendCount;
    *extendCountLimit = pRes.extendCountLimit;
    std::vector<bool> rewarded;
    for (const vantel::SpecialMissionRewardDataDto& reward : pRes.missionReward) {
        rewarded.push_back(reward.isRewarded);
    }
    std::vector<bool> cleared;
    for (const vantel::SpecialMissionDataDto& mission : pRes.mission) {
        cleared.push_back(mission.isCleared);
    }
    *getReward = std::move(rewarded);
    *isClear = std::move(cleared);
}

void SpecialMission::ShowPopup() {
    if (CheckContentsLocked() || IsEventEnd() || !*hasInit || GetAllClearReward() ||
        Flags().GetCheckSpecialMissionDefeatEvent()) {
        return;
    }
    AsyncShowPopup();
}

// The offer is made once: it waits for the adventure on a free screen, and looks again after its pause, so
// that it never covers a content's fight or a screen opened meanwhile.
Task<> SpecialMission::AsyncShowPopup() {
    co_await AsyncGet({});
    // The screen is tested before the pause and again after it; if a fight began during those two
    // seconds, the wait starts over with the polling.
    do {
        while (!IsAdventureOnFreeScreen()) {
            co_await Delay(ROUNDING_POLL_SECONDS);
        }
        co_await Delay(DEFEAT_POPUP_DELAY_SECONDS);
    } while (!IsAdventureOnFreeScreen());
    SpecialMissionScreens::PushSpecialMissionPopup();
    // Set only once the popup was pushed, so a session that ends during the wait leaves the offer
    // open.
    Flags().SetCheckSpecialMissionDefeatEvent(true);
}

bool SpecialMission::IsClearCheck(int pMissionType) {
    return At(*isClear, pMissionType);
}

bool SpecialMission::IsRewardCheck(int idx) {
    return At(*getReward, idx);
}

bool SpecialMission::GetAllClearReward() {
    return getReward->size() > ALL_CLEAR_REWARD && (*getReward)[ALL_CLEAR_REWARD];
}

int SpecialMission::ClearedCount() {
    int count = 0;
    for (int type = 0; type < MISSION_TYPE_COUNT; ++type) {
        count += IsClearCheck(type) ? 1 : 0;
    }
    return count;
}

int SpecialMission::RewardedCount() {
    return static_cast<int>(std::ranges::count(*getReward, true));
}

// Compares amounts, not positions, which relies on the rewards being taken in order: with three
// missions cleared and two rewards taken one is due, with two and two none is.
bool SpecialMission::CanGetReward() {
    return ClearedCount() > RewardedCount();
}

bool SpecialMission::GetRewardAllRecevie() {
    return ClearedCount() == MISSION_TYPE_COUNT && RewardedCount() >= MISSION_TYPE_COUNT;
}

// Running out of time ends the event only when no extension is left. With one of two extensions
// used and no time remaining it goes on, as the player may still extend; with two of two it is
// over. Taking every reward ends it at any time.
bool SpecialMission::IsEventEnd() {
    const bool outOfTime = *extendCount >= *extendCountLimit && GetRemainTime() <= TimeSpan::Zero();
    return outOfTime || GetRewardAllRecevie();
}

// Never negative, which lets CanExtendTimeLimit test for exactly zero.
TimeSpan SpecialMission::GetRemainTime() {
    return std::max(*endTime - TimeManager::ServerTimeKstNow(), TimeSpan::Zero());
}

bool SpecialMission::CanExtendTimeLimit() {
    return GetRemainTime() == TimeSpan::Zero() && *extendCount < *extendCountLimit;
}

void SpecialMission::ExtendTimeLimit(CallBack pCallBack) {
    AsyncExtendTimeLimit(std::move(pCallBack));
}

Task<> SpecialMission::AsyncExtendTimeLimit(CallBack pCallBack) {
    const vantel::ResponseGetSpecialMissionDto res = co_await Calls().AsyncSpecialMissionExtendTimeLimit();
    // Unlike in AsyncGet, a refusal skips the callback and leaves the stored state as it was.
    if (res.successCode != 0) {
        SpecialMissionScreens::SayRefused();
        co_return;
    }
    UpdateData(res);
    Run(pCallBack);
}

void SpecialMission::GetReward(CallBack pCallBack) {
    if (CanGetReward()) {
        AsyncGetReward(std::move(pCallBack));
    }
}

// The order matters: the items are added locally before the save, so that the upload can include
// them, and the state is read again before the callback, so that it sees what the server now
// holds. That read and the callback follow a refusal too.
Task<> SpecialMission::AsyncGetReward(CallBack pCallBack) {
    const vantel::ResponseGetSpecialMissionRewardDto res = co_await Calls().AsyncGetSpecialMissionReward();
    if (res.successCode == 0) {
        std::vector<DropItemData> granted;
        for (const vantel::SpecialMissionRewardDto& entry : res.receivedBundles) {
            const auto mailType = static_cast<MailType>(entry.mailType);
            granted.emplace_back(entry.itemId, Decimal(entry.itemCount), mailType, Decimal(0));
            // Only Normal entries go into the local item counts; those of other mail types are
            // merely listed in the result.
            if (mailType == MailType::Normal) {
                UserInfoManager::Instance().Items().AddItemCount(entry.itemId, Decimal(entry.itemCount),
                                                                 LogSourceType::none);
            }
        }
        // The result is shown only while the mission's popup is in view; the items are granted
        // either way.
        if (!granted.empty() && SpecialMissionScreens::IsPopupInView()) {
            ResultScreens::ShowBulkUpgradeResult(granted, REWARD_TITLE, REWARD_DESC, RESULT_DELAY_SECONDS);
        }
        SaveLoadManager::SaveChangedDataToServer(SAVE_CHANCE);
    } else {
        SpecialMissionScreens::SayRefused();
    }
    co_await AsyncGet({});
    Run(pCallBack);
}

bool SpecialMission::GetReddotState() {
    if (IsEventEnd()) {
        return false;
    }
    return !Flags().GetCheckVisitSpecialMission() || CanGetReward();
}

// The first row with the given order decides: if its bundle is empty, the search ends with nullopt
// rather than trying later rows.
std::optional<vantel::MailBundleDto> SpecialMission::GetRewardMailBundle(int itemOrder) {
    for (const vantel::SpecialMissionRewardData& row : SharedData().specialMissionRewardData) {
        if (row.sortOrder != itemOrder) {
            continue;
        }
        const std::vector<vantel::MailBundleDto> bundle =
            GameExtensions::GetMailBundleDtoArrayById(row.rewardMailBundleId);
        if (bundle.empty()) {
            return std::nullopt;
        }
        return bundle.front();
    }
    return std::nullopt;
}

}  // namespace ember::Player
