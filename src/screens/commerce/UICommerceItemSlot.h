#pragma once

#include <functional>
#include <memory>

#include "screens/items/UIItemSlot.h"

namespace ember {

enum class CommerceItemType;

namespace Player {
class CommerceProductCache;
class OrbCache;
}  // namespace Player

/// An item slot for the market's products, which shows an orb with its set icon.
class UICommerceItemSlot : public UIItemSlot {
public:
    /// Only an orb product is drawn.
    void SetUI(const Player::CommerceProductCache& cache, OnSlotClick onSlotClick,
               CommerceItemType commerceItemType);
    void SetOrbUI(const Player::OrbCache& orbCache, OnSlotClick onSlotClick);
    void OnClickSlot();

    void Bind(Bindings& b) override;

private:
    Ref<Image> SubIconImage;
    OnSlotClick onSlotClick;
};

}  // namespace ember
