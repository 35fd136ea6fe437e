#pragma once

#include <vector>

namespace ember {

class RectTransform;
struct UserLevelMissionInfo;

/// Which level missions the quest bar may show, and how it lays out a reward.
namespace LevelMissionPick {

/// The missions among which the bar picks at random: of each type the one nearest its goal, from those not
/// yet reached. Reaching a level is left out while other kinds are open, and the myth abilities once more
/// than two others are in the list. The input is in the order of the user state's sorting.
std::vector<UserLevelMissionInfo*> Candidates(const std::vector<UserLevelMissionInfo*>& sorted);

/// Centres the icon and the amount together, with the gap between them, in a box of their width; both keep
/// their height.
void LayOutReward(RectTransform& icon, RectTransform& amount, float gap);

}  // namespace LevelMissionPick
}  // namespace ember
