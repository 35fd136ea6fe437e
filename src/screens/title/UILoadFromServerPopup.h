#pragma once

#include <functional>
#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;

/// Asks whether the account's cloud save is loaded onto this device, or the app is left. How often a save
/// may move to another device is limited; at the limit only quitting is left, and it signs the account out.
class UILoadFromServerPopup : public UIManagedPanel {
public:
    /// `name` is the cloud save's nickname. The caller pushes the popup.
    void SetUI(const std::string& titleStr, const std::string& name, std::function<void()> onLoad);

    void OnLoadBtnClick();
    void OnQuitBtnClick();
    /// The popup stays: the player must choose.
    void OnBackBtnClick() override {}

    bool IsLoading() const { return isLoading; }

    void Bind(Bindings& b) override;

private:
    static bool CanLoad();
    void RaiseCountAndLoad();
    void OnCountRaised(bool isSuccess);

    Ref<Text> TitleText;
    Ref<Text> SaveTimeText;
    /// Not filled.
    Ref<Text> RemainCountText;
    Ref<UIButton> ConfirmBtn;

    bool isLoading = false;
    std::function<void()> onLoad;
};

}  // namespace ember
