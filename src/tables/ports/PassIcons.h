#pragma once

#include <string>

namespace ember {

// The icons that rewards of VIP levels and passes show, from those features' models. Empty while a model
// knows nothing of the id.

/// The VIP model's `GetVipSpriteByLevel`, in the VIP atlas.
std::string GetVipSpriteByLevel(int level);
/// `IconSprite` of the cache that `GetSeasonPassCacheByType` gives, in the season pass atlas.
std::string GetSeasonPassIconSprite(int seasonPassType);
/// `IconSprite` of the cache that `GetMissionPassCacheById` gives, in the mission pass atlas.
std::string GetMissionPassIconSprite(int missionPassId);

}  // namespace ember
