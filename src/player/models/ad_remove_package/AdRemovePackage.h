#pragma once

namespace ember::vantel {
struct AdRemovePackageData;
}

namespace ember::Player::AdRemovePackage {

/// The ad-removal package in effect: the discount's while it runs, else the ordinary one; null with none.
const vantel::AdRemovePackageData* GetPackageData();
/// Whether the discount runs now.
bool IsActiveEvent();

}  // namespace ember::Player::AdRemovePackage
