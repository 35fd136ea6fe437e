/*
 * Reports that there is no trait info panel, and showing it does nothing.
 */
#include "screens/traits/TraitScreens.h"

namespace ember::TraitScreens {

bool HasTraitInfoPanel() {
    return false;
}

void ShowTraitInfoPanel() {}

}  // namespace ember::TraitScreens
