#pragma once

#include <functional>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

/// The device's question whether the game may track the player across other companies' apps, asked once:
/// allow, or ask not to track. Only its buttons answer it; whoever asked hears the answer once, a scene that
/// ends with it open counting as a refusal.
class UITrackingPromptPopup : public UIManagedPanel {
public:
    void SetUI(std::function<void(bool allowed)> onAnswer);

    void Bind(Bindings& b) override;

private:
    void OnClose() override;
    void OnDestroy() override;
    void Answer();
    void OnAllowBtnClick();
    void OnDenyBtnClick();

    std::function<void(bool)> onAnswer;
    bool isAllowed = false;
};

}  // namespace ember
