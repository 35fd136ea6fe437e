#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class UIShockTroopJoinListPopup;
class UIShockTroopPanel;

/// The troop's small menu behind the management button, over the panel: the join requests, the flag
/// battle defence order, leaving and deleting, as the player's position allows.
class UIShockTroopManagementPopup : public Component {
public:
    void Open();
    void Close();
    /// Shows the buttons that the player's position allows.
    void SetUI();
    void OnClickLeave();
    void OnClickDelete();

    void Bind(Bindings& b) override;

private:
    void Init();
    Task<> AsyncLeave();
    Task<> AsyncShockTroopDelete();
    void ReloadPanel();

    Ref<Button> _buttonJoinList;
    Ref<Button> _buttonFlagBattleSetting;
    Ref<Button> _buttonLeave;
    Ref<Button> _buttonDelete;
    Ref<Button> _buttonClose;
    Ref<UIShockTroopPanel> _uIShockTroopPanel;
    Ref<UIShockTroopJoinListPopup> _uIShockTroopJoinListPopup;
    bool _init = false;
};

}  // namespace ember
