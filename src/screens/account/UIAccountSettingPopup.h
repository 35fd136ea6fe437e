#pragma once

#include <vector>

#include "engine/scene/Templates.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIPlatformLoginBtn;

/// The account: the sign-in providers that can be linked, with the device's own highlighted and the linked
/// ones checked, and the log-out and the deletion of the account.
class UIAccountSettingPopup : public UIManagedPanel {
public:
    void ShowCurrentPlatform();
    void SetAccountBtnsState(bool state);

    void OnClickLogOut();
    void OnClickReset();
    void MoveToGetOutScene();
    void MoveToRestartGameScene();

    const std::vector<Ref<UIPlatformLoginBtn>>& Buttons() const { return btns; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void Update() override;
    /// Which provider this device signs in with and which are linked.
    void Redraw() override;

private:
    /// False while the guard holds; else takes the guard and answers true.
    bool TakeClick();

    TemplateRef btnPrefab;
    Ref<Node> scroll_view;
    std::vector<Ref<UIPlatformLoginBtn>> btns;
    Ref<Node> accountBtns;
    bool isClicked = false;
    float ticker = 0;
};

}  // namespace ember
