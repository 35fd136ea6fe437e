#pragma once

#include <cstdint>
#include <memory>

namespace ember::Player {
class OrbCache;
}

/// The popups that act on one owned orb, which its info popup opens.
namespace ember::OrbActionPopups {

/// `UIOrbEnchantPopup.Open`.
void OpenEnchantPopup(const std::shared_ptr<Player::OrbCache>& orb);
/// `UICraftingOrbPopup.Open`.
void OpenCraftingPopup(const std::shared_ptr<Player::OrbCache>& orb);
/// `UIUseOrbScrollPopup.Open` with the orb chosen and no scroll.
void OpenUseOrbScrollPopup(const std::shared_ptr<Player::OrbCache>& orb);
/// `UIUseOrbScrollPopup.Open` with the scroll chosen and no orb.
void OpenUseOrbScrollPopupWithScroll(int64_t scrollItemId);

}  // namespace ember::OrbActionPopups
