#pragma once

#include <cstdint>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"

namespace ember {

/// An item gained in the fight, in the lists of the auto-start timer and of the sleep screen.
class UIDropSlot : public Component {
public:
    /// An id without a row leaves the slot as it was.
    void SetUI(int64_t itemId, Decimal count);
    int64_t ItemId() const { return itemId; }

    void Bind(Bindings& b) override;

private:
    Ref<Node> ItemSlot;
    int64_t itemId = 0;
};

}  // namespace ember
