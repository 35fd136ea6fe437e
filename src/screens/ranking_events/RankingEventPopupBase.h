#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "player/rules/rankings/RankingData.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/shared/RankingEventRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIEnemyCharacterInfoPopup;
class UIItemSlot;
class UIRankingEventMissionSlot;
class UIRankingEventPhaseSlot;
class UIRankingEventProductSlot;
class UIRankingEventRankingSlot;
class UIRankingEventSeasonRewardSlot;
class UIReuseScrollView;
class UITabButton;

/// One running ranking event on up to four tabs: its missions with their progress, its season rewards by
/// place, its ranking with the podium and the player's own row, and its red-gem shop. It counts down to the
/// event's end and closes then. The two popups of a ranking event share all this; they differ in the hooks.
class RankingEventPopupBase : public UIManagedPanel {
public:
    enum Tab {
        MISSION_TAB,
        SEASON_REWARD_TAB,
        RANKING_TAB,
        SHOP_TAB,
        TAB_COUNT
    };

    void OnClickTab(int index);
    /// Missions not yet received first, each group by mission index.
    void SortCachedMissionProcess();

    bool IsEventEnd() const;
    /// Closes the popup on top once the event has ended.
    void CheckEventEndTimeAndClose();
    void UpdateEventEndTime();

    /// The missions as the list shows them.
    const std::vector<vantel::RankingEventMissionProcessDto>& CachedMissionProcess() const {
        return _cachedMissionProcess;
    }

    int TargetRankingEventId = 0;
    /// In Korean time, or in the device's in local mode.
    DateTime TargetEventEndTime;

    void Bind(Bindings& b) override;

protected:
    /// A mission row as the player sees it.
    struct MissionState {
        bool isCleared = false;
        bool isReceived = false;
        bool isReceivable = false;
        float fill = 0;
        int64_t used = 0;
    };

    void OnOpen() override;
    void OnClose() override;

    /// Fills the popup for the event; the caller starts it without waiting.
    Task<> Open(vantel::RankingEventDto targetEventDto, bool isLocalTime);

    // What the two popups do differently.
    /// Before the requests: what the popup shows over itself.
    virtual void OnStartOpening(const vantel::RankingEventData&) {}
    /// The first opening only, after the lists: the buttons beyond the close button and the tabs.
    virtual void WireOnce() {}
    /// The server whose fight a podium place offers.
    virtual int PodiumServerOf(const vantel::MissionRankingDto& entry) const = 0;
    /// The server whose fight a ranking row offers.
    virtual int RowServerOf(const UserRaidRankingData& row) const = 0;
    /// The rewards that a row shows, one a slot.
    virtual std::vector<vantel::MailBundleDto> RewardsOf(const std::vector<int>& mailBundleIds) const = 0;
    /// The receive button of a mission row, by its place in the sorted list.
    virtual void OnClickReceive(int position) = 0;
    virtual void OnUpdateRedGemProduct(int index, UIRankingEventProductSlot& slot) = 0;

    DateTime Now() const;
    const vantel::RankingEventData& EventRow() const;
    MissionState StateOf(int position) const;
    void FillRewards(const std::vector<Ref<UIItemSlot>>& slots, const std::vector<int>& mailBundleIds) const;
    /// The product at the index: its title, price, limit and goods, bought with `onClick`.
    void ShowProduct(int index, UIRankingEventProductSlot& slot, std::function<void()> onClick) const;
    bool IsSoldOut(int index) const;
    /// After a receive: the order again, and the list where it was.
    void ResortMissions();
    /// A receive or a load that did not go through.
    static void SayRefused();
    void RefreshShop();

    std::vector<Ref<Node>> _goContentWraps;
    std::vector<Ref<Node>> _goTabWraps;
    std::vector<Ref<UITabButton>> _uiTabs;
    std::vector<Ref<Button>> _uiTabButtons;
    Ref<Button> _buttonClose;
    Ref<Node> _goLoading;
    Ref<Node> _goWrap;
    std::vector<Ref<UIRankingEventPhaseSlot>> top3PhaseSlots;
    Ref<Text> _textEventEndTime;
    Ref<UIReuseScrollView> _redgemProductSlotsScrollView;
    Ref<UIReuseScrollView> _missionSlotsScrollView;
    Ref<UIReuseScrollView> _rankingSlotsScrollView;
    Ref<UIReuseScrollView> _rankingRewardSlotsScrollView;
    Ref<UIRankingEventRankingSlot> _myRankingSlot;
    Ref<Text> _textTitle;
    Ref<Button> _buttonHelp;
    bool _hasInitOnce = false;
    RoutineSlot _updateEventEndTimeCor;

    std::vector<const vantel::RankingEventProductData*> _rankingEventProductDatas;
    std::vector<const vantel::RankingEventMissionData*> _rankingMissionDatas;
    std::vector<const vantel::RankingEventRewardData*> _rankingEventRewardDatas;
    std::optional<vantel::ResponseGetRankingEventMissionProcess> _missionProcess;
    std::vector<vantel::RankingEventMissionProcessDto> _cachedMissionProcess;
    std::optional<vantel::ResponseGetMissionRank> _missionRanking;
    std::vector<UserRaidRankingData> _rankingUserDatas;
    std::optional<vantel::ResponseGetRankingEventShopProduct> _rankingEventRedGemShopProduct;
    vantel::RankingEventDto _cachedRankingEventDto;
    Ref<UIEnemyCharacterInfoPopup> _uIEnemyCharacterInfoPopup;
    bool _isLocalTime = false;

private:
    /// The popup lives for the game's run: drops the lists of the opening before, so that a list that does
    /// not come shows nothing rather than another run's rows.
    void ForgetLists();
    /// Whether every list came: a refused one ends the opening there.
    Task<bool> LoadLists();
    void ShowPodium();
    void ShowTabs(const vantel::RankingEventData& event);
    Task<bool> LoadShop();
    /// The server's counts, one entry for each of the rotation's products.
    void KeepPurchases(const vantel::ResponseGetRankingEventShopProduct& received);
    void OnNewDay();
    Task<> ReloadShop();
    Task<bool> LoadRanking();
    void LoadSeasonRewards();
    Task<bool> LoadMissions();
    void LeaveOutMissionsOutsideTheRotation();
    void FinishOpening();
    void WireTabsOnce();
    void SelectFirstTab(const vantel::RankingEventData& event);
    void StartEndTime();
    UserRaidRankingData RowOf(const vantel::MissionRankingDto& entry) const;
    void OpenSheet(int64_t characterId, int serverId) const;

    int OnGetRedGemProductCount() const;
    int OnGetMissionCount() const;
    int OnGetRankingCount() const;
    int OnGetRankingEventSeasonRewardCount() const;
    void OnUpdateRankingEventMission(int index, UIRankingEventMissionSlot& slot);
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot);
    void OnUpdateRankingRewardSlot(int index, UIRankingEventSeasonRewardSlot& slot);
    Routine IeUpdateEventEndTime();
};

}  // namespace ember
