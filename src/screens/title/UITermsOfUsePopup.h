#pragma once

#include <functional>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIButton;

/// Asks a new player to agree to the terms of service and the privacy policy before the first start.
/// Starting agrees to both, whatever the two ticks show.
class UITermsOfUsePopup : public UIManagedPanel {
public:
    void SetUI(std::function<void()> start);
    void OnBackBtnClick() override;

    void Bind(Bindings& b) override;

private:
    void OnOpen() override;
    void OnAgreeBtn1Click();
    void OnAgreeBtn2Click();
    void OnGameStartBtnClick();
    void OnOpenTerms1BtnClick();
    void OnOpenTerms2BtnClick();
    void OnExitBtnClick();
    void RefreshUI();
    Task<> Start();

    Ref<UIButton> Agree1Btn;
    Ref<UIButton> Agree2Btn;
    Ref<Node> Agree1Mark;
    Ref<Node> Agree2Mark;
    Ref<UIButton> GameStartBtn;

    bool agree1 = false;
    bool agree2 = false;
    std::function<void()> onStart;
    bool StartBtnFlag = false;
};

}  // namespace ember
