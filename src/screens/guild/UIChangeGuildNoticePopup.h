#pragma once

#include <string>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class TextInput;

/// Edits the guild's notice, which its members read on the guild panel's info page.
class UIChangeGuildNoticePopup : public UIManagedPanel {
public:
    void OnClickModify();
    void OnClickClose();
    Task<> AsyncModifyInfoGuild(std::string notice);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();

    Ref<TextInput> _inputField;
    Ref<Button> _buttonModify;
    Ref<Button> _buttonClose;
    bool _init = false;
};

}  // namespace ember
