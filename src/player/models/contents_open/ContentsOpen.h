#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "player/rules/contents/ContentsPopupServices.h"

namespace ember {

struct ClearStageEventData;
struct UpdateUserExpEventData;

namespace vantel {
struct ContentsOpenInfo;
struct ResponseGetSummonEvent;
struct ResponseGetPlayAbleRankingEvent;
}  // namespace vantel

/// Announces each content once, when it opens by the stage reached, the level or the VIP level: it marks it
/// as announced, gives it a red dot until its screen is opened, and shows the contents-open popup when the
/// popup does not interrupt. Nothing happens while the popups themselves are locked.
class ContentsOpen {
public:
    /// Marks what the player already has, then, once a run, listens for stage clears, levels and VIP levels.
    static void Init();
    static void ContentsMigration();
    static const vantel::ContentsOpenInfo* GetContentsInfo(int pContentsOpenType);

    static void ShowContentsPopupByStage(const ClearStageEventData& data);
    static void ShowContentsPopupByLevel(const UpdateUserExpEventData& data);
    static void ShowSummonEventContentsPopup(const UpdateUserExpEventData& data);
    static void ShowLuckyPigEventContentsPopup(const UpdateUserExpEventData& data);
    static void ShowCommerceContentsPopup();

    static void ShowContentsPopup(const std::vector<ContensOpenData>& pContentsOpenList);
    static void ShowContentsPopupIfNotExist(const std::vector<ContensOpenData>& pContentsOpenList,
                                            bool pCheckWindowPopup);
    static void ShowContentsPopupWorldBattleField();
    static void ShowLuckyPigEventContentsPopup();
    static void ShowFishingEventContentsPopup(int eventId);

    /// Announces each running summon event once, with its banner; one that has not begun or is over is
    /// recorded all the same. Nothing when the list cannot be had.
    static Task<> AsyncShowSummonEventContentsPopup();
    /// Announces each playable ranking event once, under the content row that lists it.
    static Task<> AsyncShowRankingEventContentsPopup();

    /// The lists that the last announcements read, if any.
    static const vantel::ResponseGetSummonEvent* CachedResponseGetSummonEvent();
    static const vantel::ResponseGetPlayAbleRankingEvent* LastActiveEvent();

    static Task<> AsyncShowContentsPopup(std::vector<ContensOpenData> pContentsOpenList);
    static Task<> AsyncShowContentsPopupIfNotExist(std::vector<ContensOpenData> pContentsOpenList,
                                                   bool pCheckWindowPopup);

    /// Waits until a stage is being played and no screen is up that the popup must not cover (with the window
    /// check, a window may be).
    static Task<> WaitForFreeScreen(bool pCheckWindowPopup);
    /// No screen is up that a popup must not cover (with the window check, a window may be).
    static bool IsScreenFree(bool pCheckWindowPopup);

    static void SetContentsRedDotState(int pContentsOpenType, bool pState);
    static bool GetContentsRedDotState(int pContentsOpenType);

    static const std::vector<ContentsOpenType>& ContentsArray();

private:
    static bool IsPopupUnlocked();
    static bool IsAnnounced(ContentsOpenType type);
    static void MarkAnnounced(ContentsOpenType type);
    static std::vector<ContensOpenData> KeepUnannounced(const std::vector<ContensOpenData>& list);
    static void OpenFollowingPanels(const std::vector<ContensOpenData>& list);
};

}  // namespace ember
