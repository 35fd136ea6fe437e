/*
 * Reports the event as inactive and its data as null, so check before dereferencing.
 */
#include "player/models/ad_remove_package/AdRemovePackage.h"

namespace ember::Player::AdRemovePackage {

const vantel::AdRemovePackageData* GetPackageData() {
    return nullptr;
}

bool IsActiveEvent() {
    return false;
}

}  // namespace ember::Player::AdRemovePackage
