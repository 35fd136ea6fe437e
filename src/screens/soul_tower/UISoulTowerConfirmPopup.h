#pragma once

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Slider;
class Text;
class UIButton;

/// Sweeps the soul tower's last cleared floor several times at once, a key each.
class UISoulTowerConfirmPopup : public UIManagedPanel {
public:
    void Open();
    void SetUI();
    void RefreshUI();
    void OnCountBtnClick(int count);
    void OnSliderGaugeChange();
    void OnEnterBtnClick();

    int CurCount() const { return curCount; }
    int MaxCount() const { return maxCount; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The keys held and the count kept within them.
    void Redraw() override;

private:
    void ClampCount();
    void UpdateAutoClearCountUI();
    void StartAutoClear();

    Ref<Text> _textTitle;
    Ref<Text> _textRetryCount;
    Ref<Slider> _sliderRetryCountGauge;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<UIButton> _uiButtonSweep;

    int curCount = 0;
    int maxCount = 0;
};

}  // namespace ember
