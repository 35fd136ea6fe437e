#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Node;
class Text;
class UIItemSlot;

/// Sweeps the soul tower's last cleared floor with the day's free and ad tries, one at a time or all at once,
/// and leads to the paid sweep with keys.
class UISoulTowerSweepPopup : public UIManagedPanel {
public:
    void Open(int index);
    void Init();
    void OnSweepBtnClick();
    void StartAutoClear();

    int CurIndex() const { return _curIndex; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The day's free and ad tries left, the batch switches and the floor's rewards.
    void Redraw() override;

private:
    void OnFreeCheckClick();
    void OnAdCheckClick();
    void OnUseKeyClick();
    void SweepFree();
    void SweepAd();
    void WatchAdThenSweep();

    Ref<Text> _textTitle;
    Ref<Text> _textFreeCount;
    Ref<Node> _goFreeCheck;
    Ref<Button> _buttonFreeCheck;
    Ref<Text> _textAdCount;
    Ref<Node> _goAdCheck;
    Ref<Button> _buttonAdCheck;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonSweep;
    Ref<Button> _buttonUseKey;
    std::vector<Ref<UIItemSlot>> uIItemSlots;

    bool _hasInitOnce = false;
    int _curIndex = 0;
    bool _isFree = false;
    bool _isAd = false;
    bool _isClear = false;
};

}  // namespace ember
