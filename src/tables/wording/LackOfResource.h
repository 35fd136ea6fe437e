#pragma once

#include <cstdint>

namespace ember::CommonUI {

/// Tells the player that there is too little of an item. For gems it offers the way to the store instead,
/// unless `isAuto` says that an action is repeating by itself.
void ShowLackOfResourceNotice(int64_t itemId, bool isAuto = false);

}  // namespace ember::CommonUI
