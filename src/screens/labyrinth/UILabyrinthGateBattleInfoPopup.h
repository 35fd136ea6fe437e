#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "screens/labyrinth/LabyrinthStateLines.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class LabyrinthGateCache;
}

class Button;
class Text;
class UIButton;
class UIReuseScrollView;
class ViewFlagInfoUserSlot;
class ViewLabyrinthUseItemSlot;

/// The battle sheet of one labyrinth gate: its defenders in their order, each with the attacker it fights.
/// On a gate of the player's own server the player joins its defence or raises the own place in the order;
/// on another server's gate the player attacks it. Either way an elixir cuts the player's wait.
class UILabyrinthGateBattleInfoPopup : public UIManagedPanel {
public:
    static constexpr int RESURRECTION_ELIXIR_ITEM_ID = 20220;
    static constexpr int NO_ITEM = -1;
    /// What the elixir shortens: the fallen defender's revival, or the attacker's wait for the next attack.
    static constexpr int TARGET_ATTACKER = 0;
    static constexpr int TARGET_DEFENDER = 1;

    void Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache);
    /// True when the server answered.
    Task<bool> AsyncRefreshUI(bool isOpen);
    void RefreshUI();
    void SetMyState();

    void OnUpdateUserSlotItem(int index, ViewFlagInfoUserSlot& view);
    int OnGetUserSlotItemCount() const;

    void OnClickDefenseOrder();
    void OnClickGateBattleDefenseJoin();
    void OnClickUseitem(int itemId);
    /// Leaves the defence at once, without asking.
    void OnClickGateBattleDefenseCancel();
    void UseResurrectionElixir(int useCount, int targetType);

    Task<> AsyncGateBattleDefenseOrder();
    Task<> AsyncGateBattleDefenseJoin();
    Task<> AsyncGateBattleDefenseCancel();
    Task<> TryResurrectionElixirAsync(int useCount, int targetType);

    void OnOpen() override {}
    void OnClose() override;

    void Bind(Bindings& b) override;

protected:
    /// The elixirs held and the choice to use one at once; the sheet's own answers reload it.
    void Redraw() override;

private:
    void Init();
    bool IsMyDefense() const;
    void Confirm(TextId textId, std::function<void()> onConfirm);
    void SetButtons();
    void SetUseItemSlots();
    void SetOpponent(ViewFlagInfoUserSlot& view, const vantel::DemonTownLabyrinthAttackerStatusDto& opponent);
    void ReloadLater();
    /// The wait that an elixir would cut on this gate, with the seconds left of it.
    bool HasWaitToCut(TimeSpan& left) const;
    int TargetType() const;
    void ShowCheckMark();
    Task<> MyStateTimer(CancellationToken token);
    void TickOrderCoolDown();
    void StopTimer();

    Ref<Button> _buttonClose;
    Ref<UIButton> _uiButtonRest;
    Ref<Text> _textRestRemainTIme;
    Ref<Button> _buttonAttack;
    Ref<Button> _buttonDefendEnter;
    Ref<Button> _buttonDefendCancel;
    Ref<UIButton> _uiButtonDefensiveLeader;
    Ref<Text> _textDefensiveLeaderRemainTIme;
    Ref<Node> _goDefensiveLeaderRemainTIme;
    Ref<Node> _goEmptyList;
    Ref<UIReuseScrollView> _reuseScrollView;
    std::vector<Ref<ViewLabyrinthUseItemSlot>> _viewLabyrinthUseItemSlots;
    Ref<Node> _goCheckUseItem;
    Ref<Button> _buttonCheckUseItem;
    GateStateFields gateState;
    Ref<Text> _textTitle;
    bool isInitialized = false;
    std::shared_ptr<Player::LabyrinthGateCache> _gateCache;
    vantel::ResponseGetDemonTownGateBattleDetail _gateDetailData;
    std::optional<CancellationSource> _timerCts;
    std::array<int, 3> _useCurrencyKey{RESURRECTION_ELIXIR_ITEM_ID, NO_ITEM, NO_ITEM};
};

}  // namespace ember
