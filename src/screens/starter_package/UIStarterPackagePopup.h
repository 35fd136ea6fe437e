#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct StarterPackageData;
}

class Button;
class Image;
class Text;
class UIItemSlot;

/// One starter package: its picture, rewards, value, price and time left. It sells for its currency, or in
/// the store when it has a product there and the player lacks the currency; the next package may then open.
class UIStarterPackagePopup : public UIManagedPanel {
public:
    /// Push the popup first. A package that no row has leaves the popup as it was.
    void SetUI(int packageId);

    void OnClickPurchase();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;

private:
    bool PaysWithCurrency() const;
    void RefreshUI();
    void ShowRewards();
    void ShowPrice();
    Routine RemainTimeRoutine(TimeSpan left);
    void ConfirmCurrencyPurchase();
    Task<> PurchaseWithCurrency(int packageId, int priceId, int priceAmount);
    void OnIapFinished(bool isSuccess, int packageId);
    void OnPurchased(int packageId);

    Ref<Text> _textTitle;
    Ref<Text> _textRemainTime;
    Ref<Text> _textDesc;
    Ref<Text> _textSubTitle;
    Ref<Image> _imagePackage;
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
    std::vector<Ref<UIItemSlot>> _rewardSlots;

    const vantel::StarterPackageData* packageData = nullptr;
    bool _hasInitOnce = false;
    RoutineSlot _remainTimeRoutine;
};

/// After a purchase: marks it bought and offers the next package that may start.
Task<> RunStarterPackageAfterPurchase(int packageId);

}  // namespace ember
