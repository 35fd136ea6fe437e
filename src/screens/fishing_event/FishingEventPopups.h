#pragma once

/// The fishing event's popups that its window opens. Each does nothing when its popup cannot be had.
namespace ember::FishingEventPopups {

/// `UIFishingEventRankingListPopup` on the character tab.
void OpenRankingPopup();
/// `UIFishingEventShopPopup`, once the shop's products have been loaded.
void OpenShopPopup();
/// `UIFishingEventDropInfoPopup`.
void OpenDropInfoPopup();

}  // namespace ember::FishingEventPopups
