#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "screens/items/UIItemSlot.h"

namespace ember {

/// The upgrade that the first slot of the item below that node shows, or none when no slot shows it.
inline std::optional<int> ShownUpgradeOf(const Node& below, int64_t itemId) {
    const std::vector<UIItemSlot*> slots = below.GetComponentsInChildren<UIItemSlot>();
    const auto slot = std::ranges::find(slots, itemId, &UIItemSlot::ItemId);
    return slot == slots.end() ? std::nullopt : std::optional<int>((*slot)->Upgrade());
}

}  // namespace ember
