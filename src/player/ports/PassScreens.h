#pragma once

#include <memory>

namespace ember::Player {
class MissionPassCache;
class SeasonPassCache;
}  // namespace ember::Player

/// What the pass models ask of the pass screens. Each does nothing when its screen cannot be had.
namespace ember::PassScreens {

/// `UIMissionPassDetailPopup.Open` with a close callback that does nothing.
void OpenMissionPassDetail(std::shared_ptr<Player::MissionPassCache> cache);
/// `UISeasonPassDetailPopup.Open` with a close callback that does nothing.
void OpenSeasonPassDetail(std::shared_ptr<Player::SeasonPassCache> cache);
/// `UISeasonPassPopup.SetRedDot`, which redraws the pass icon and its red dots, when the popup is open.
void RefreshSeasonPassRedDot();

}  // namespace ember::PassScreens
