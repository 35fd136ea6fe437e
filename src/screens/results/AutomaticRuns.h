#pragma once

#include "tables/types/ThemeContentsType.h"

// The results of a floor that an automatic run cleared cover the HUD's stop, so they offer their own.

namespace ember {

class UIBulkUpgradeResultPopup;

namespace AutomaticRuns {

/// Whether the fight that has just ended is a floor of an automatic run of that content.
bool IsRunOf(ThemeContentsType content);
/// Offers the stop on the popup: it ends the run, as the HUD's stop does, so that closing the result leads
/// back to the stage rather than on to the next floor.
void OfferStop(UIBulkUpgradeResultPopup& popup);

}  // namespace AutomaticRuns
}  // namespace ember
