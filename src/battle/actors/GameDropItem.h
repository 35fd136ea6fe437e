#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ember {

/// An item that a monster dropped. It lies ahead of the demon until it is picked up, then flies to it.
class GameDropItem : public Component {
public:
    void SetItem(int64_t itemId, int itemCount, bool isAutoLooting);
    /// Marks it gained and starts its flight.
    void GainItem();
    /// Marks it gained and hides it.
    void RemoveItem();

    int64_t ItemId = 0;
    int ItemCount = 0;
    bool IsGained = false;
};

}  // namespace ember
