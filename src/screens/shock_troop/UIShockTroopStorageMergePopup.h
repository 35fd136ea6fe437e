#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIButton;

/// The storage's combine, which a troop may run a few times a day: how many are left, and the combine
/// itself. The opener redraws its storage list after every answer.
class UIShockTroopStorageMergePopup : public UIManagedPanel {
public:
    void Open(std::function<void()> callback);
    void RefreshUI();
    void OnClickMerge();
    Task<> AsyncShockTroopStorageCombine();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    void OnMinimize() override {}
    void OnMaximize() override {}
    /// The counts change with every storage read, also one that the hub makes under it.
    void Redraw() override { RefreshUI(); }

private:
    void Init();

    Ref<Text> _textRemainCount;
    Ref<UIButton> _uiButtonMerge;
    Ref<Button> _buttonClose;
    bool _isInitialized = false;
    std::function<void()> _callback;
};

}  // namespace ember
