#pragma once

#include <string>

#include "screens/ranking_events/UIRankingEventSlots.h"

namespace ember {

/// One product of the fishing event's shop: the ranking events' product row, with the sold-out and locked
/// covers and the ad mark that stands in for a price. Each setter returns the row.
class ViewFishingEventShopProductSlot : public UIRankingEventProductSlot {
public:
    UIButton& Button() const { return ButtonPurchase(); }

    ViewFishingEventShopProductSlot& SetActiveSoldOut(bool active);
    ViewFishingEventShopProductSlot& SetActiveLock(bool active);
    ViewFishingEventShopProductSlot& SetTextLock(const std::string& text);
    ViewFishingEventShopProductSlot& SetActiveAdIcon(bool active);
    ViewFishingEventShopProductSlot& SetActivePriceIcon(bool active);
    ViewFishingEventShopProductSlot& SetActivePriceText(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goSoldOut;
    Ref<Node> _goLock;
    Ref<Text> _textLock;
    Ref<Node> _goAdIcon;
};

}  // namespace ember
