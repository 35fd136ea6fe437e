#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class UIShockTroopPanel;
class ViewGuildMemberSlot;

/// The players who asked to join the player's troop, each to accept or refuse, and the switch between
/// joining at once and joining by approval. Opened from the management menu by a position that may
/// accept members.
class UIShockTroopJoinListPopup : public UIManagedPanel {
public:
    static constexpr int REQUEST_START = 0;
    static constexpr int REQUEST_LENGTH = 50;

    Task<> AsyncRefreshUI();
    void RefreshUI();
    int OnGetMemberItemCount() const;
    void OnUpdateMemberItem(int index, ViewGuildMemberSlot& row);
    void OnClickConfirm(int characterId);
    Task<> AsyncConfirm(int characterId);
    void OnClickReject(int characterId);
    Task<> AsyncReject(int characterId);
    void OnClickJoinType();
    Task<> AsyncModifyInfoShockTroop();
    void OnClickClose();

    bool IsAutoJoin() const { return _isAutoJoin; }
    const std::vector<vantel::ShockTroopMemberUnitDto>& Requests() const { return shockTroopMemberList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();
    void ReadJoinType();
    void ReloadPanel(std::function<void()> callback);

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;
    Ref<Button> _buttonJoinType;
    Ref<Node> _goJoinTypeCheckmark;
    Ref<UIShockTroopPanel> _uIShockTroopPanel;

    std::vector<vantel::ShockTroopMemberUnitDto> shockTroopMemberList;
    bool _isAutoJoin = false;
    int lastMemberCount = -1;
    bool _init = false;
};

}  // namespace ember
