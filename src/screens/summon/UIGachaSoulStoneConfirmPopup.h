#pragma once

#include <cstdint>

#include "engine/base/Decimal.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Slider;
class Text;
class UIButton;

/// How many soul stones to summon for one soldier, and at what price. The draws are shown in the summon
/// popup; the popup stays while one more draw can be paid.
class UIGachaSoulStoneConfirmPopup : public UIManagedPanel {
public:
    static constexpr int MAX_GACHA_COUNT = 1000;

    void SetUI(int64_t soldierId);
    void RefreshUI();
    void ClampCount();
    int GetMaxGachaCount() const;
    Decimal GetTotalPrice() const;

    void OnCountBtnClick(int step);
    void OnSliderGaugeChange();
    void OnConfirmBtnClick();

    int CurCount() const { return curCount; }
    /// Present, and read by nothing.
    int LimitedGachaCount = 0;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override { ShowCostBar(); }
    void OnMaximize() override { ShowCostBar(); }
    void OnMinimize() override;
    void OnClose() override;
    /// The most that can be paid, the total and Confirm's look, from the currency held now; the count chosen
    /// stays while it can be paid.
    void Redraw() override;

private:
    void UpdateCountUI();
    void UpdateCountSliderUI();
    void ShowCostBar();

    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Node> CountObj;
    Ref<Slider> CountSlider;
    Ref<Text> CountText;
    Ref<UIButton> ConfirmBtn;

    int curCount = 0;
    int64_t curSoldierId = 0;
};

}  // namespace ember
