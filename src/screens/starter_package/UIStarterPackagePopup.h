#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "screens/timed_offers/TimedOfferPopup.h"

namespace ember {

namespace vantel {
struct StarterPackageData;
}

class Image;
class Text;
class UIItemSlot;

/// One starter package: its picture, rewards, value, price and time left. It sells for its currency, or in
/// the store when it has a product there and the player lacks the currency; the next package may then open.
class UIStarterPackagePopup : public TimedOfferPopup {
public:
    /// Push the popup first. A package that no row has leaves the popup as it was.
    void SetUI(int packageId);

    void OnClickPurchase() override;

    void Bind(Bindings& b) override;

protected:
    void OnOfferClosed() override;
    /// The popup closes: the package can no longer be bought.
    void OnRemainTimeOver() override;
    /// Whether the currency held pays or the store sells; the package shown and its time left stay.
    void Redraw() override;

private:
    bool PaysWithCurrency() const;
    void RefreshUI();
    void ShowRewards();
    void ShowPrice();
    void ConfirmCurrencyPurchase();
    Task<> PurchaseWithCurrency(int packageId, int priceId, int priceAmount);
    void OnIapFinished(bool isSuccess, int packageId);
    void OnPurchased(int packageId);

    Ref<Text> _textTitle;
    Ref<Text> _textDesc;
    Ref<Text> _textSubTitle;
    Ref<Image> _imagePackage;
    std::vector<Ref<UIItemSlot>> _rewardSlots;

    const vantel::StarterPackageData* packageData = nullptr;
};

/// After a purchase: marks it bought and offers the next package that may start.
Task<> RunStarterPackageAfterPurchase(int packageId);

}  // namespace ember
