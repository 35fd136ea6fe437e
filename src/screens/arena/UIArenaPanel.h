#pragma once

#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIArenaRankingSlot;
class UIButton;
class UIEnemyCharacterInfoPopup;
class UIItemSlot;
class UIReuseScrollView;
class UIServerArena;
class UITabButton;

/// The arena: the player's tier and group ranking in the world arena, with the season's countdown, the day's
/// free and paid tries, a challenge per row or against a random opponent, the join request for those outside
/// the season, and the records, shop, help and rewards. Everything shown comes from the server.
class UIArenaPanel : public UIManagedPanel {
public:
    enum class TabType {
        ServerArena = 0,
        WorldArena = 1,
    };

    void Open(TabType pTab, bool isOpen);
    bool LoadEnd() const { return _loadEnd; }
    TabType NowTab() const { return nowTab; }

    void OnTabBtnClick(int index);
    Task<> TryOpen(bool isOpen);
    Task<> AsyncRefreshUI();
    Task<> AsyncRefreshRankItemSlots();
    void SetChallengeReward();
    void OnUpdateRankItem(int index, UIArenaRankingSlot& row);
    int OnGetItemCount() const;
    void OnClickArenaChallenge(const vantel::ArenaRankingData& data);
    void SelectTab(TabType pTab);
    /// The price of the next red-gem try of the day: the first paid try costs the first price.
    static int NextTryPrice(int leftRedGemTryCount);

    static std::string TimeToStringMMSS(TimeSpan time);
    static std::string TimeToStringHHMMSS(TimeSpan time);

    const std::vector<vantel::ArenaRankingData>& SortedDataList() const { return sortedDataList; }
    /// The opponent of the random try, drawn once per ranking load.
    const std::optional<vantel::ArenaRankingData>& RandomOpponent() const { return randomOpponent; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The tier, the tries left, the join button and the tabs' locks, from the status as the server last
    /// gave it; the tab, the ranking and the timers stay.
    void Redraw() override;

private:
    void Init();
    void OnNewDay();
    Task<> OpenOnTab(TabType pTab, bool isOpen);
    bool IsWorldArenaSettling() const;
    std::optional<TabType> TabOfLoad() const;
    void ShowWorldArenaRedDot();
    void ShowServerArena();
    void ShowWorldArena();
    /// Stores today's visit of the world arena and puts its dots out.
    void VisitWorldArena();
    void ShowTier();
    void ShowTabLocks();
    void ShowHoliday();
    void ShowTries();
    void StartTimer();
    void ShowSettlementNotice();
    void BindRandomTry();
    void ConfirmPaidTry(const vantel::ArenaRankingData& data);
    void OnClickRecord();
    void OnClickReward();
    Task<> OnClickApplication();
    Task<> ArenaTimer(CancellationToken token);
    Task<> InvokeUpdateViewRoutine(CancellationToken token, bool isCalculate);
    Routine ShowRoutine();
    static void HideTopBar();
    UIEnemyCharacterInfoPopup* Sheet();

    Ref<Text> _textTitle;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonRecord;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonStore;
    Ref<Button> _buttonReward;
    Ref<UIReuseScrollView> _rankingReuseScrollView;
    Ref<UIArenaRankingSlot> myArenaRankingSlot;
    Ref<Text> _textTier;
    Ref<Image> _imageTier;
    Ref<Text> _textSeasonRemainTime;
    Ref<Node> _goSeasonRemainTime;
    Ref<Node> _goSeasonStateText;
    Ref<Node> _textEmpty;
    Ref<Node> _goHoliDayWrap;
    Ref<Text> _textHoliDayRemainTime;
    Ref<UIButton> _uiButtonApplication;
    Ref<Button> _buttonApplication;
    Ref<Node> _goHoliDayDescText;
    Ref<Node> _goFreeText;
    Ref<Node> _goCostImage;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<Button> _buttonRandomTry;
    Ref<UIButton> _uiButtonRandomTry;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
    Ref<Node> _goChallengeReward;
    Ref<Node> _goRanking;
    std::vector<Ref<UITabButton>> _uITabButtons;
    std::vector<Ref<Node>> _uITabLock;
    Ref<Node> _body;
    Ref<Node> _loadingImg;
    std::vector<Ref<Node>> _worldArenaRedDot;
    Ref<UIServerArena> _serverArena;

    UIEnemyCharacterInfoPopup* _uIEnemyCharacterInfoPopup = nullptr;
    RoutineSlot showRoutine;
    std::vector<vantel::ArenaRankingData> sortedDataList;
    std::optional<vantel::ArenaRankingData> randomOpponent;
    int _lastRankCount = -1;
    std::optional<CancellationSource> _timerCts;
    CancellationToken _token;
    TabType nowTab = TabType::ServerArena;
    /// The tab asked for by the opening under way; a reload is for the tab on show.
    std::optional<TabType> _openingTab;
    bool isInitialized = false;
    bool _isCalculate = false;
    bool _loadEnd = false;
};

}  // namespace ember
