#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/invade/InvadeRecords.h"
#include "tables/values/DropItemData.h"
#include "ui/controls/PageController.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIReuseScrollView;
class UISeasonPassMoveIcon;
class UITabButton;
class ViewDemonTownInvadeListSlot;
class ViewDemonTownMyInvadeListSlot;

namespace Player {
class InvadeMyStatusCache;
class InvadeUserStatusCache;
}  // namespace Player

/// The towns that the player may invade, a page at a time, in the server tab (by random pick or ranking)
/// and in the world tab, with the invasions left, the wait until the next one and the player's own raids
/// under way. The backend picks the towns; a manual refresh asks it for new ones at most once in a while.
class UIDemonTownInvadeListPopup : public UIManagedPanel {
public:
    enum class MainTabType {
        Server = 0,
        World = 1
    };
    enum class SubTabType {
        ServerRandom = 0,
        ShockTroop = 1,
        Guild = 2,
        ServerRanking = 3
    };

    static constexpr int WORLD_SEARCH_TYPE = 1;
    static constexpr int PAGE_SIZE = 5;

    /// The backend's search type of a tab.
    static int SearchTypeOf(MainTabType mainTab, SubTabType subTab);
    /// What an ended invasion brought: the amount taken, with what it took above the nominal as the bonus.
    static DropItemData ResultRewardOf(const vantel::DemonTownInvadeMyStatusDto& ended);
    /// "[S1],[S4]" for servers 1 and 4.
    static std::string GroupServersText(const std::vector<int>& servers);

    void Open();
    void OnMainTabBtnClick(int index);
    void OnSubTabBtnClick(int index);
    void SetUI();
    void RefreshUI();
    void UpdateView(int page);

    int OnGetItemCount() const;
    void OnUpdateItem(int index, ViewDemonTownMyInvadeListSlot& row);

    MainTabType CurMainTab() const { return _mainTabType; }
    SubTabType CurSubTab() const { return _subTabType; }
    int CurPage() const { return _page; }
    bool IsRefreshAllowed() const;

    void Bind(Bindings& b) override;

protected:
    /// Every opening starts on the server tab, with the last sub tab and page.
    void OnOpen() override;
    void OnClose() override;
    /// Draws again from the invasion caches, as the content locks and the stored refresh wait stand now; only
    /// the tabs, the paging and the countdowns' ends ask the server again.
    void Redraw() override { RefreshUI(); }

private:
    static int64_t RefreshWaitTicks();
    static int64_t StoredRefreshTicks();
    int SearchType() const { return SearchTypeOf(_mainTabType, _subTabType); }
    bool IsWorld() const { return _mainTabType == MainTabType::World; }

    void Init();
    void OnClickClose();
    void OnClickHelp();
    void OnClickHistory();
    void OnClickRefresh();

    Task<> AsyncServerRefreshUI();
    Task<> WorldRefreshUI();
    /// The load's steps that both tabs share: the call, the own raids of the tab, and the pager. A refusal
    /// says so and goes back to the towns shown, or closes an opening that has shown none; false then.
    Task<bool> AsyncLoad(int searchType, bool isWorld);
    void GoBackToTheShown();
    void ShowTabWraps();
    /// The world season's countdown and its servers.
    void ShowSeason();
    Task<> InvadeSuccessRoutine(std::string invadeUuid);
    /// The spoils of a raid that took its load; a town that drove it off gave none, and that is said.
    static void ShowEnded(const vantel::DemonTownInvadeMyStatusDto& ended);
    /// The records standing over the list tell the raid that just ended.
    static void ReloadRecordsInView();

    void DrawCount();
    void DrawTargets();
    void DrawTarget(ViewDemonTownInvadeListSlot& row,
                    const std::shared_ptr<Player::InvadeUserStatusCache>& target);
    void DrawCurrencyCircles(ViewDemonTownInvadeListSlot& row, const Player::InvadeUserStatusCache& target);
    void DrawCoolDown();

    void StopCountdowns();
    void RestartRefreshWatch();
    Task<> RefreshWaitWatch(CancellationToken token);
    Task<> WorldSeasonCountdown(DateTime endTime, CancellationToken token);
    Task<> CoolDownCountdown(DateTime endTime, CancellationToken token);

    Ref<Text> _textInvadeCount;
    Ref<Node> _goEmptyMyInvadeText;
    Ref<UIReuseScrollView> _myInvadeReuseScrollView;
    std::vector<Ref<UITabButton>> _mainTabButtons;
    std::vector<Ref<UITabButton>> _subTabButtons;
    Ref<ViewPage> _viewPage;
    std::vector<Ref<ViewDemonTownInvadeListSlot>> _viewDemonTownInvadeLists;
    Ref<Node> _goEmptyInvadeListText;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonHistory;
    Ref<Node> _goWorldTabLock;
    Ref<Node> _goServerWrap;
    Ref<Node> _goWorldWrap;
    Ref<Text> _textWorldSeasonRemainTime;
    Ref<Text> _textGroupServer;
    Ref<Text> _textWaitingTime;
    Ref<Button> _buttonRefresh;
    Ref<Node> _goRefreshBlock;
    Ref<Text> _textRefreshRemainTime;
    /// Leads to the season pass, which the game does not have yet: kept hidden.
    Ref<UISeasonPassMoveIcon> _seasonPassIcon;

    /// Which towns the list shows: those of the last load that the server answered.
    struct Shown {
        MainTabType mainTab = MainTabType::Server;
        SubTabType subTab = SubTabType::ServerRandom;
        int page = 0;
    };

    bool _hasInitOnce = false;
    /// From an opening until its first answer.
    bool _isOpening = false;
    Shown _shown;
    MainTabType _mainTabType = MainTabType::Server;
    SubTabType _subTabType = SubTabType::ServerRandom;
    int _page = 0;
    int _size = PAGE_SIZE;
    std::unique_ptr<PageController> _pageController;
    // Nothing cancels these yet; each countdown is linked to its own so that an owner could end it.
    CancellationToken _token;
    CancellationToken _waitingToken;
    CancellationSource _timerCts;
    CancellationSource _waitingTimerCts;
    CancellationSource _timerRoutine;
    int64_t _refreshTimeTicks = 0;
    int _invalidateCache = 0;
    std::vector<std::shared_ptr<Player::InvadeMyStatusCache>> _invadeMyStatusCaches;
};

}  // namespace ember
