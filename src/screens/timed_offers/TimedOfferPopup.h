#pragma once

#include <functional>
#include <string>

#include "engine/base/Decimal.h"
#include "engine/base/TextId.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;

/// A package offered for a time: its sticker, its time left, and its price in currency or in the app
/// store, over the gem bar. Each offer fills it from its own row and sells in its own way.
class TimedOfferPopup : public UIManagedPanel {
public:
    virtual void OnClickPurchase() = 0;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    /// Hides the gem bar and stops the time left, then `OnOfferClosed`.
    void OnClose() override;
    /// The offer's icon follows what the popup changed.
    virtual void OnOfferClosed() = 0;
    /// The time left has run out while the popup is open.
    virtual void OnRemainTimeOver() = 0;

    /// Binds the close and purchase buttons, on the first call only.
    void BindButtonsOnce();
    /// Counts `left` down in `format`, while the popup is shown.
    void StartRemainTime(TextId format, TimeSpan left);
    void ShowSticker(bool shown, const std::string& text);
    /// The price in the item `priceId`, beside what it would cost undiscounted.
    void ShowCurrencyPrice(int priceId, Decimal cost, Decimal baseCost);
    /// The app store's prices, the offer's beside the undiscounted one.
    void ShowCashPrice(const std::string& price, const std::string& basePrice);
    /// Input waits for the app store, which then tells `finished` whether it sold.
    void BuyInStore(const std::string& productId, std::function<void(bool)> finished);

    Ref<Text> _textRemainTime;
    Ref<Node> _goSticker;
    Ref<Text> _textStickerPercent;
    Ref<Button> _buttonPurchase;
    Ref<Button> _buttonClose;
    Ref<Node> _goCurrencyPrice;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<Image> _imageBaseCost;
    Ref<Text> _textBaseCost;
    Ref<Node> _goCashPrice;
    Ref<Text> _textPrice;
    Ref<Text> _textBasePrice;

private:
    Routine RemainTimeRoutine(TextId format, TimeSpan left);

    bool _hasInitOnce = false;
    RoutineSlot _remainTimeRoutine;
};

}  // namespace ember
