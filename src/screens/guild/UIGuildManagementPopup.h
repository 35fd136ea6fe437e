#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;

/// The guild panel's small menu behind its management button: the join requests for a position that may
/// accept members, the guild ranking, leaving for all but the master, and disbanding for the master. It is
/// part of the panel, shown and hidden in place; every button closes it.
class UIGuildManagementPopup : public Component {
public:
    void Open();
    void Close();

    void Bind(Bindings& b) override;

private:
    void Init();
    void SetUI();
    void OnClickLeave();
    void OnClickDelete();
    Task<> AsyncLeave();
    Task<> AsyncDelete();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonJoinList;
    Ref<Button> _buttonGuildList;
    Ref<Button> _buttonLeave;
    Ref<Button> _buttonDelete;
    bool _init = false;
};

}  // namespace ember
