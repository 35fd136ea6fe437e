#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "screens/store/CommonProductDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class QuantityController;
class RectTransform;
class Text;
class UIItemSlot;
class UIReuseScrollView;

/// Confirms a product that the backend sells: its name, sale time, limit, rewards, a quantity and the total.
/// It buys nothing: confirming closes it and hands the quantity to whoever opened it, who sends the purchase.
class UIVantelPackageConfirmPopup : public UIManagedPanel {
public:
    using PurchaseCallback = std::function<void(int quantity)>;

    /// Push the popup first. `onPurchase` may be empty.
    void SetUI(CommonProductDto dto, PurchaseCallback onPurchase, int minCount, int maxCount);
    bool IsOpen() const { return ActiveInHierarchy(); }

    const std::optional<CommonProductDto>& TargetPackageDto() const { return _targetPackageDto; }
    int MinQuantity() const { return _minQuantity; }
    int MaxQuantity() const { return _maxQuantity; }
    /// Kept for callers; the popup itself neither sets nor reads it.
    int64_t TargetStoreItemId = 0;

    void OnClickClose();
    void OnClickBuy();
    void SetQuantityView(int quantity);

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The total's colour, from the currency held now; the quantity chosen stays.
    void Redraw() override;

private:
    bool IsAdPriced() const;
    int64_t TotalPrice(int quantity) const;
    bool CanPay(int quantity) const;
    void FillView(PurchaseCallback onPurchase);
    void ShowTitle();
    void ShowLimitCount();
    void RefreshRewards();
    void OnUpdateReward(int index, UIItemSlot& slot);
    int OnGetRewardCount() const;
    Routine LimitTimeRoutine();

    Ref<Text> _textTitle;
    Ref<Text> _textLimitTime;
    Ref<Text> _textLimitCount;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<UIReuseScrollView> _scrollViewReward;
    Ref<Button> _buttonBuy;
    Ref<Button> _buttonClose;
    Ref<RectTransform> _rectContent;
    Ref<QuantityController> _quantityController;
    Ref<Text> _textQuantity;
    Ref<Node> _goAdIcon;
    Ref<Node> _goAdRemove;

    std::optional<CommonProductDto> _targetPackageDto;
    PurchaseCallback _onPurchase;
    int _minQuantity = 1;
    int _maxQuantity = 1;
    bool _hasInitOnce = false;
    RoutineSlot _limitTimeRoutine;
};

}  // namespace ember
