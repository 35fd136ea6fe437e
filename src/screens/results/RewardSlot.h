#pragma once

#include "tables/values/DropItemData.h"

namespace ember {

class UIItemSlot;

/// Shows one reward in the slot, with a tap that tells of it.
void ShowReward(UIItemSlot& slot, const DropItemData& reward);

}  // namespace ember
