#pragma once

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct AdRemovePackageData;
}

class Button;
class Image;
class Text;
class ViewSeasonPassListSlot;

/// The ad pass at its discount, for the time that the discount runs. It sells at once for its currency when
/// the player holds the price, and otherwise through the app store.
class UIAdRemoveDiscountPopup : public UIManagedPanel {
public:
    /// Push the popup first. Without a package row it stays as it was.
    void SetUI();

    void OnClickPurchase();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;

private:
    bool HoldsPrice() const;
    void RefreshUI();
    void ShowPassEntry();
    void ShowPrice();
    Routine RemainTimeRoutine(TimeSpan left);
    void OnIapFinished(bool isSuccess);
    void PurchaseWithCurrency();
    static void GrantAdPass();
    /// With the pass held the offer ends: its icon goes and the record of it is uploaded.
    static Task<> SettleOffer();

    Ref<ViewSeasonPassListSlot> _viewSeasonPassListSlot;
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

    const vantel::AdRemovePackageData* packageData = nullptr;
    bool _hasInitOnce = false;
    RoutineSlot _remainTimeRoutine;
};

}  // namespace ember
