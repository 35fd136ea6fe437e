#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIPurchaseConfirmPopup;
class UIReuseScrollView;
class ViewProfileSlot;

/// One proposed opponent of the server arena: name, stage (red when not below the player's), score and the
/// challenge.
class UIServerArenaEnemySlot : public Component {
public:
    void SetUI(const vantel::ServerArenaProfileDto& entry, int myStage);
    void SetChallengeBtnEvent(std::function<void()> action);

    ViewProfileSlot& Profile() const { return *_viewProfileSlot; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> NameText;
    Ref<Text> StageText;
    Ref<Button> challengeBtn;
    Ref<Text> _textScore;
    Ref<ViewProfileSlot> _viewProfileSlot;
};

/// The server arena's opponents: those the server proposes, with the day's free tries, ad tickets, tickets
/// held, the refresh of the proposal and the purchase of tickets. A challenge costs a free try while they
/// last and a ticket afterwards. Tickets and paid refreshes are counted by the server, and the game applies
/// them only once the server has agreed.
class UIServerArenaSelectPopup : public UIManagedPanel {
public:
    struct Price {
        int itemId = 0;
        int amount = 0;
    };

    void SetUI(vantel::ServerArenaProfileDto myEntry);
    Task<> AsyncRefreshPage(bool useRefresh, int refreshType);
    void OnClickArenaChallenge(vantel::ServerArenaProfileDto entry);
    void UpdatePurchaseTicketPopup();
    void OnClickRefresh();
    void OnClickPurchase();

    int OnGetItemCount() const;
    void OnUpdateRankItem(int index, UIServerArenaEnemySlot& slot);

    /// The n-th price of the day from parallel lists, the last repeating; none for empty lists.
    static std::optional<Price> PriceAt(const std::vector<int>& keys, const std::vector<int>& amounts, int n);

    const std::vector<vantel::ServerArenaProfileDto>& FindDataList() const { return findDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// The tickets held, and the day's counters and the refresh's price from the last proposal against what
    /// is held; the opponents stay as the server proposed them.
    void Redraw() override;
    void OnClose() override {}

private:
    static const std::optional<vantel::ResponseGetServerArenaRecommend>& recommendData();

    void Init();
    void StartCountdown();
    Routine CountDownThenLeave(TimeSpan left);
    void ShowRewardPreview();
    void ShowTickets();
    void ShowCounts(const vantel::ResponseGetServerArenaRecommend& recommend);
    void ShowRefreshButton(const vantel::ResponseGetServerArenaRecommend& recommend);
    void OnClickPreset();
    Task<> OnAdPurchase();
    void OnItemPurchase(Price price, int count);
    Task<> BuyTicket(Price price, int count);
    Task<> ReloadAfterPurchase();
    UIPurchaseConfirmPopup* PurchasePopup() const;

    Ref<Text> _myStage;
    Ref<Node> _cntRect;
    Ref<Text> _freeCnt;
    Ref<Text> _adCnt;
    Ref<Node> _freeRemainTime;
    Ref<Text> _ticketCnt;
    Ref<Button> _ticketPurchase;
    Ref<Button> _presetBtn;
    std::vector<Ref<UIItemSlot>> _rewardSlot;
    Ref<UIButton> _refreshBtn;
    Ref<Button> _refreshButton;
    Ref<Node> _freeLabel;
    Ref<Node> _adIcon;
    Ref<Image> _costIcon;
    Ref<Text> _refreshCnt;
    Ref<UIReuseScrollView> _enemyScrollView;
    Ref<Text> _dailySettlementRemainTime;

    std::vector<vantel::ServerArenaProfileDto> findDataList;
    vantel::ServerArenaProfileDto myData;
    RoutineSlot _settlementTimeCor;
    bool _init = false;
};

}  // namespace ember
