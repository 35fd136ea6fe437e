#pragma once

#include "screens/guild/GroupManagementMenu.h"

namespace ember {

class UIShockTroopJoinListPopup;
class UIShockTroopPanel;

/// The troop's small menu behind the management button, over the panel: the join requests, the flag
/// battle defence order, leaving and deleting, as the player's position allows. The server's refusals of a
/// leave or a delete that it explains show their notices.
class UIShockTroopManagementPopup : public GroupManagementMenu {
public:
    UIShockTroopManagementPopup();

    void Bind(Bindings& b) override;

private:
    void InitOwnButtons() override;
    void SetOwnButtons(vantel::GuildMemberRole role) override;
    Standing MyStanding() const override;
    void OpenJoinList() override;
    Task<vantel::ResponseBase> Send(Act act, int shockTroopId) override;
    void ShowRefusal(int successCode) override;
    void AnnounceLeave(const std::string& nickname, int shockTroopId) override;
    void ReloadPanel() override;

    Ref<Button> _buttonFlagBattleSetting;
    Ref<UIShockTroopPanel> _uIShockTroopPanel;
    Ref<UIShockTroopJoinListPopup> _uIShockTroopJoinListPopup;
};

}  // namespace ember
