#pragma once

#include "engine/async/Task.h"
#include "screens/timed_offers/TimedOfferPopup.h"

namespace ember {

namespace vantel {
struct AdRemovePackageData;
}

class ViewSeasonPassListSlot;

/// The ad pass at its discount, for the time that the discount runs. It sells at once for its currency when
/// the player holds the price, and otherwise through the app store.
class UIAdRemoveDiscountPopup : public TimedOfferPopup {
public:
    /// Push the popup first. Without a package row it stays as it was.
    void SetUI();

    void OnClickPurchase() override;

    void Bind(Bindings& b) override;

protected:
    void OnOfferClosed() override;
    void OnRemainTimeOver() override;
    /// Whether the currency held pays or the store sells; the time left and the pass's picture stay.
    void Redraw() override;

private:
    bool HoldsPrice() const;
    void RefreshUI();
    void ShowPassEntry();
    void ShowPrice();
    void OnIapFinished(bool isSuccess);
    void PurchaseWithCurrency();
    static void GrantAdPass();
    /// With the pass held the offer ends: its icon goes and the record of it is uploaded.
    static Task<> SettleOffer();

    Ref<ViewSeasonPassListSlot> _viewSeasonPassListSlot;

    const vantel::AdRemovePackageData* packageData = nullptr;
};

}  // namespace ember
