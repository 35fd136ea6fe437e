#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class ViewGuildMemberSlot;

/// The order in which the troop's members defend in flag battles: a row per member, dragged onto one
/// another to swap, and saved. It always starts from the order the server holds.
class UIShockTroopFlagBattleSettingPopup : public UIManagedPanel {
public:
    /// Fetches the troop, then shows its members.
    void Open();
    void RefreshUI();
    void OnUpdateMemberItem(int index, ViewGuildMemberSlot& slot);
    void OnClickSave();
    void OnClickClose();
    Task<> AsyncShockTroopDefenseOrderModify();
    /// Fetches the player's troop; true when the server gave it.
    Task<bool> AsyncRefreshMemberData();

    /// The members' character ids in the order of the rows.
    std::vector<int> DefenceOrder() const;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// Each member's last-seen time told again; the order stays as the player dragged it.
    void Redraw() override;

private:
    Task<> AsyncOpen();
    void Init();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonSave;
    Ref<Node> _goEmptyGuide;
    std::vector<Ref<ViewGuildMemberSlot>> _viewGuildMemberSlots;
    std::vector<vantel::ShockTroopMemberUnitDto> shockTroopMemberList;
    bool _init = false;
};

}  // namespace ember
