#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Decimal.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class RectTransform;
class Slider;
class Text;
class UIButton;

/// Asks how many of an item to buy, and at what total: in a currency, for money, or for an ad. It buys
/// nothing itself: whoever opened it hears the count, and checks and pays.
class UIPurchaseConfirmPopup : public UIManagedPanel {
public:
    using ConfirmCallback = std::function<void(int count)>;

    void SetUI(int64_t itemId, Decimal itemCount, int maxCount, int64_t paidItemId, Decimal paidItemCount,
               ConfirmCallback confirmCallback);
    /// Stays until it is changed, also across openings.
    void ChangePriceByAD(bool showAD);

    void OnCountBtnClick(int step);
    void OnSliderGaugeChange();
    void OnConfirmBtnClick();

    int CurCount() const { return curCount; }
    /// Callers show or hide the count, and write a limit of their own.
    Ref<Node> CountRect;
    Ref<Text> LimitCountText;

    void Bind(Bindings& b) override;

protected:
    void OnMaximize() override { RefreshUI(); }
    void OnMinimize() override;
    void OnClose() override;
    /// Confirm's look, from the currency held now; the count chosen stays.
    void Redraw() override { UpdateConfirmLook(); }

private:
    void RefreshUI();
    void ShowPrice();
    void UpdateCountUI();
    void UpdateConfirmLook();
    void UpdateCountSliderUI();
    void ClampCount();
    Decimal TotalPrice() const { return paidItemCount * curCount; }

    Ref<RectTransform> IconRect;
    Ref<Image> IconImage;
    Ref<Text> TitleText;
    Ref<RectTransform> DescRect;
    Ref<Text> DescText;
    Ref<RectTransform> ContentsRt;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Text> CashText;
    Ref<Slider> CountSlider;
    Ref<Text> CountText;
    Ref<Node> ADicon;
    Ref<RectTransform> LimitRect;
    Ref<RectTransform> ConfirmRect;
    Ref<UIButton> ConfirmBtn;

    int64_t itemId = 0;
    Decimal itemCount;
    int maxCount = 0;
    int curCount = 1;
    int64_t paidItemId = 0;
    Decimal paidItemCount;
    bool showAD = false;
    ConfirmCallback confirmCallback;
};

/// Offers the pass that removes the ads, until the player holds it.
class UIShowADRemove : public Component {
public:
    void OnClickShowADRemove();

    void Bind(Bindings& b) override;

private:
    void LateUpdate() override;
};

}  // namespace ember
