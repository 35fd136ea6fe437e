#pragma once

#include <string>
#include <vector>

#include "engine/async/Ref.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "tables/mail/MailBundleDto.h"

namespace ember::vantel {
struct RankRange;
}

namespace ember {

class Node;
class UIItemSlot;

/// What the rows of the reward tables by rank share: the range's wording and its reward lists.
namespace RewardRangeRows {

/// One place, an open range or a span; places count from 0 in the tables and from 1 on screen.
std::string RangeText(const vantel::RankRange& range);

/// Hides every slot, then shows the entries in slot order, as many as there are slots.
void ShowEntries(const std::vector<Ref<UIItemSlot>>& slots,
                 const std::vector<vantel::MailBundleDto>& entries);

/// The shock troop's list of the bundle at that position, or the empty marker when it is negative.
void ShowTroopEntries(Node& list, Node& empty, const std::vector<Ref<UIItemSlot>>& slots, int bundlePosition);

/// Hides every row.
template <class Slot>
void HideAll(const std::vector<Ref<Slot>>& rows) {
    for (const Ref<Slot>& row : rows) {
        row->GetNode().SetActive(false);
    }
}

/// The reward row that the world monster's group pays for the rank row at that index; none off its tables.
const vantel::BattleFieldRewardData* WorldRewardOf(
    const Player::WorldBattleField::WorldBattleFieldMonsterCache& cache, size_t index);

/// The boss's line, or an empty one, above the line on points.
std::string WorldWarning(bool isBoss);

}  // namespace RewardRangeRows

}  // namespace ember
