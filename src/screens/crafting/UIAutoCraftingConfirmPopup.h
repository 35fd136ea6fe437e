#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Decimal.h"
#include "player/options/SavedOptions.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Slider;
class Text;

/// Where auto crafting stops: at a wished option, or once the sell price reaches a share of the best price
/// that crafting can give the piece. The choice is kept on the device.
class UIAutoCraftingConfirmPopup : public UIManagedPanel {
public:
    using OnStartCrafting = std::function<void(UIAutoCraftingConfirmPopup&)>;

    void SetUI(int64_t dbKey, OnStartCrafting onStart);
    void RefreshUI();

    void OnConfirmBtnClick();
    void OnStartAutoCraftingClick();
    void OnSlideGauge(float value);
    void OnPercentBtnClick(int percent);
    void OnOptionTypeBtnClick(int type);

    int64_t DBKey = 0;
    AutoCraftingOptionType OptionType = AutoCraftingOptionType::DEFAULT;
    float PriceRatio() const { return priceRatio; }
    Decimal GetClampedPrice() const;

    void Bind(Bindings& b) override;

private:
    void ShowOptionType();
    void ShowPrice();

    Ref<Node> CheckObj1;
    Ref<Node> CheckObj2;
    Ref<Slider> GaugeSlider;
    Ref<Text> BluegemPriceText;

    float priceRatio = 0;
    OnStartCrafting onStartCrafting;
};

}  // namespace ember
