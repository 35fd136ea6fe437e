/*
 * Switches the parts of a shop row on and off through chainable setters that write straight to the
 * widgets and keep no flag of their own, so a caller that reuses a row for another product sets
 * the parts again. The references are used without a null check, so Bind has to come first.
 */
#include "screens/fishing_event/ViewFishingEventShopProductSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewFishingEventShopProductSlot);

void ViewFishingEventShopProductSlot::Bind(Bindings& b) {
    UIRankingEventProductSlot::Bind(b);
    b("_goSoldOut", _goSoldOut);
    b("_goLock", _goLock);
    b("_textLock", _textLock);
    b("_goAdIcon", _goAdIcon);
}

ViewFishingEventShopProductSlot& ViewFishingEventShopProductSlot::SetActiveSoldOut(bool active) {
    _goSoldOut->SetActive(active);
    return *this;
}

ViewFishingEventShopProductSlot& ViewFishingEventShopProductSlot::SetActiveLock(bool active) {
    _goLock->SetActive(active);
    return *this;
}

ViewFishingEventShopProductSlot& ViewFishingEventShopProductSlot::SetTextLock(const std::string& text) {
    _textLock->SetText(text);
    return *this;
}

ViewFishingEventShopProductSlot& ViewFishingEventShopProductSlot::SetActiveAdIcon(bool active) {
    _goAdIcon->SetActive(active);
    return *this;
}

ViewFishingEventShopProductSlot& ViewFishingEventShopProductSlot::SetActivePriceIcon(bool active) {
    // Price icon, price text and ad mark are independent switches, so showing the mark in place of
    // a price takes three calls.
    ImagePrice().GetNode().SetActive(active);
    return *this;
}

ViewFishingEventShopProductSlot& ViewFishingEventShopProductSlot::SetActivePriceText(bool active) {
    TextPrice().GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
