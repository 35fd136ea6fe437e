#pragma once

namespace ember::RewardModels {

// What a reward asks of the features that own it.

/// The VIP model's `SetVipLevel`.
void SetVipLevel(int level);
/// The VIP model's level of the player, 0 without one (`HasAnyVip` is a level above 0).
int GetVipLevel();
/// These start `AsyncGetMySeasonPass` and `AsyncGetMyMissionPass`, and do not wait.
void RefreshSeasonPass();
void RefreshMissionPass();

}  // namespace ember::RewardModels
