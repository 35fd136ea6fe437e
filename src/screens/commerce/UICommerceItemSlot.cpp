/*
 * Draws a market product's orb in an item slot and passes the slot's click on. SetUI filters by
 * product type, SetOrbUI stores the callback and fills the inherited slot, and a click comes back
 * through OnClickSlot.
 */
#include "screens/commerce/UICommerceItemSlot.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/models/commerce/CommerceCaches.h"
#include "player/models/orbs/OrbCache.h"
#include "screens/commerce/UICommerceSalePopup.h"
#include "tables/types/MailType.h"

namespace ember {

REGISTER_COMPONENT(UICommerceItemSlot);

void UICommerceItemSlot::Bind(Bindings& b) {
    UIItemSlot::Bind(b);
    b("SubIconImage", SubIconImage);
    b.Handler("OnClickSlot", &UICommerceItemSlot::OnClickSlot);
}

void UICommerceItemSlot::SetUI(const Player::CommerceProductCache& cache, OnSlotClick callback,
                               CommerceItemType commerceItemType) {
    // The set icon is hidden first because the slot may have shown an orb before; SetOrbUI turns
    // it on again once the icon is set.
    SubIconImage->GetNode().SetActive(false);
    if (commerceItemType == CommerceItemType::Orb && cache.GetOrbCache()) {
        SetOrbUI(*cache.GetOrbCache(), std::move(callback));
    }
}

/// The slot's own click hands it to the callback; the orb's frame, icon and enchant are the item slot's.
void UICommerceItemSlot::SetOrbUI(const Player::OrbCache& orbCache, OnSlotClick callback) {
    onSlotClick = std::move(callback);
    UIItemSlot::SetUI(
        orbCache.Id(), Decimal(1), orbCache.EnchantLevel(), [this](UIItemSlot&) { OnClickSlot(); },
        MailType::Orb);
    SetSetIcon(orbCache.SetResName());
    SubIconImage->GetNode().SetActive(true);
}

void UICommerceItemSlot::OnClickSlot() {
    // A slot given no callback ignores the click.
    if (onSlotClick) {
        onSlotClick(*this);
    }
}

}  // namespace ember
