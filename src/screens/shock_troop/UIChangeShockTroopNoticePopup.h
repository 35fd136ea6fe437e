#pragma once

#include <string>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class TextInput;
class UIShockTroopPanel;

/// Edits the troop's notice, which is sent as typed; the troop's join type goes along unchanged.
class UIChangeShockTroopNoticePopup : public UIManagedPanel {
public:
    void OnClickModify();
    void OnClickClose();
    Task<> AsyncModifyInfoShockTroop(std::string notice);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();

    Ref<TextInput> _inputField;
    Ref<Button> _buttonModify;
    Ref<Button> _buttonClose;
    Ref<UIShockTroopPanel> _uIShockTroopPanel;
    bool _init = false;
};

}  // namespace ember
