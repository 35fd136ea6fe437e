/*
 * Tells callers there is no doll collection panel, and accordingly does nothing when asked to show
 * one.
 */
#include "screens/doll_collection/DollCollectionScreens.h"

namespace ember::DollCollectionScreens {

bool HasDollCollectionPanel() {
    return false;
}

void ShowDollCollectionPanel() {}

}  // namespace ember::DollCollectionScreens
