/*
 * Drops crafting popup requests without running their callback, in step with a query that answers
 * false.
 */
#include "screens/crafting/CraftingScreens.h"

namespace ember::CraftingScreens {

void OpenCraftingPopup(int64_t, std::function<void()>) {}

bool HasCraftingPopup() {
    return false;
}

}  // namespace ember::CraftingScreens
