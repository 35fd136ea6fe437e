#pragma once

namespace ember::RewardModels {

// What a reward asks of the features that own it.

/// The VIP model's `SetVipLevel`.
void SetVipLevel(int level);
/// These start `AsyncGetMySeasonPass` and `AsyncGetMyMissionPass`, and do not wait.
void RefreshSeasonPass();
void RefreshMissionPass();

}  // namespace ember::RewardModels
