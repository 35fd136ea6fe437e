#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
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

/// The position of a bundle that does not exist: a list of none.
constexpr int NO_BUNDLE = -1;

/// The position nearest to `id` among `size` rows; `size` is not 0.
inline std::ptrdiff_t ClampedPosition(int64_t id, size_t size) {
    return static_cast<std::ptrdiff_t>(std::clamp<int64_t>(id, 0, static_cast<int64_t>(size) - 1));
}

/// One place, an open range or a span; places count from 0 in the tables and from 1 on screen.
std::string RangeText(const vantel::RankRange& range);

/// The reward row that a monster's reward group pays for the rank row at `rankIndex`, read as the server
/// reads it: a group or reward id past the end of its table takes the last row. Null where the group lists no
/// reward for that rank row, or a table is empty.
template <class Groups, class Rewards>
auto* GroupReward(const Groups& groups, const Rewards& rewards, int groupId, size_t rankIndex) {
    using Reward = std::remove_cvref_t<decltype(*rewards.begin())>;
    if (groups.empty() || rewards.empty()) {
        return static_cast<const Reward*>(nullptr);
    }
    const auto& group = *(groups.begin() + ClampedPosition(groupId, groups.size()));
    if (rankIndex >= group.rewardIds.size()) {
        return static_cast<const Reward*>(nullptr);
    }
    return &*(rewards.begin() + ClampedPosition(group.rewardIds[rankIndex], rewards.size()));
}

/// The entries that a reward list shows of the bundle at that position: all of a group bundle, the first of
/// any other, none off the table.
std::vector<vantel::MailBundleDto> ShownEntries(int bundlePosition);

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

/// A rank row of the world's table as a row shows it, with the bundles that the monster's group pays for it:
/// `NO_BUNDLE` where the group has no reward row there.
struct WorldRange {
    std::string rank;
    std::string points;
    int memberBundle = NO_BUNDLE;
    int troopBundle = NO_BUNDLE;
};

/// Every rank row of the world's table, first place first, as the monster's group pays it.
std::vector<WorldRange> WorldRanges(const Player::WorldBattleField::WorldBattleFieldMonsterCache& cache);

/// The boss's line, or an empty one, above the line on points.
std::string WorldWarning(bool isBoss);

/// A reward popup's last fill, which its redraw repeats. A monster's rewards come from the event's table
/// while its event runs, whose start and end no change of the state marks: the popup asks whether it has
/// turned.
class Refill {
public:
    /// Fills now, and remembers the fill and whether the event then ran; `isEvent` is empty for a table that
    /// no event replaces.
    void Fill(std::function<void()> fill, std::function<bool()> isEvent = {});
    /// Repeats the last fill, if any.
    void Again();
    /// The last fill read the event's table, or the plain one, and the event has since begun or ended.
    bool EventTurned() const;

private:
    std::function<void()> fill;
    std::function<bool()> isEvent;
    bool wasEvent = false;
};

}  // namespace RewardRangeRows

}  // namespace ember
