#pragma once

#include "engine/base/Decimal.h"

namespace ember {

class Node;
struct ItemInfoData;

/// Fills the `UIItemSlot` on the node with an item and its count, and makes a tap open the item's
/// information.
void ShowHeldItem(Node& slot, const ItemInfoData& item, Decimal count);

}  // namespace ember
