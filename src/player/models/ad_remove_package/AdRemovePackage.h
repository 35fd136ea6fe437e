#pragma once

#include <string>

#include "engine/base/TimeSpan.h"

namespace ember::vantel {
struct AdRemovePackageData;
}

/// The ad-removal discount: an A/B variation decides whether a player is offered the ad removal cheaper, and
/// for which product. Such a player gets the offer once, when the user level reaches the row's minimum, for
/// the row's minutes, kept in the save. The ad pass takes its price and product from here.
namespace ember::Player::AdRemovePackage {

/// The ad-removal package in effect: the discount's while it runs, else the ordinary one; null with none.
const vantel::AdRemovePackageData* GetPackageData();
/// Whether the discount runs now.
bool IsActiveEvent();
/// Takes the player's variation, and shows the running offer.
void Init();
/// Shows the icon of an offer that runs.
void OpenEvent();
/// At each change of the user level: starts the offer once the level reaches it.
void CreateEvent();
void UpdateIcon();
bool IsEventEnd();
/// None once the offer has ended.
TimeSpan GetRemainTime();

}  // namespace ember::Player::AdRemovePackage
