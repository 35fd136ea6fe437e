#pragma once

#include <functional>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;

/// Asks the player to allow tracking, for the spirit blessing: first with one confirm button, and when
/// offered again with yes and no. Only its buttons close it; the back key does not.
class UISpiritBlessingPopup : public UIManagedPanel {
public:
    void SetUI(bool isReOpen, std::function<void()> pCallBack);

    void Bind(Bindings& b) override;
    void OnOpen() override;

private:
    void Init();
    void OnClickConfirm();
    void OnClickYes();
    void OnClickNo();
    void OnSavedBeforeSettings(bool isSuccess);
    void CloseAndCallBack();

    Ref<Button> _ButtonConfirm;
    Ref<Button> _ButtonYES;
    Ref<Button> _ButtonNO;
    bool init = false;
    /// An answer is on its way: another tap would grant and call back a second time.
    bool isAnswering = false;
    std::function<void()> callBack;
};

}  // namespace ember
