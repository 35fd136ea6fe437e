/*
 * Turns reward tables into what the rows of reward popups show: the wording of a rank range, the
 * entries of a mail bundle and the slots that hold them. Bundles are passed about as positions in
 * their table, a negative one meaning none. Rank rows and a group's rewards are paired by index,
 * so their order matters. Refill keeps a popup's last fill as a callable, with the event state it
 * was made under.
 */
#include "screens/world_battle_field/RewardRangeRows.h"

#include <algorithm>
#include <utility>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/mail/MailBundles.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/RankRange.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "tables/types/MailType.h"

namespace ember {
namespace {

constexpr TextId RANK_TEXT{8831};
constexpr TextId OPEN_RANGE_TEXT{12412};
constexpr const char* RANGE_FORMAT = "{0}~{1}";
constexpr TextId BOSS_WARNING_TEXT{13795};
constexpr TextId POINTS_WARNING_TEXT{15533};

constexpr const char* POINT_FORMAT = "+{0}";

// The sign is tested before the cast, because a negative position would become a huge size_t. A
// position of -1, or one equal to the size, gives null.
template <class Rows>
auto* RowAt(const Rows& rows, int64_t position) {
    return position >= 0 && static_cast<size_t>(position) < rows.size() ? &rows[position] : nullptr;
}

/// The reward row that the world monster's group pays for the rank row at that index.
const vantel::BattleFieldRewardData* WorldRewardOf(
    const Player::WorldBattleField::WorldBattleFieldMonsterCache& cache, size_t index) {
    return RewardRangeRows::GroupReward(SharedData().worldBattleFieldRewardGroupData,
                                        Player::WorldBattleField::BattleFieldRewardData(),
                                        cache.RewardGroupId(), index);
}

}  // namespace

std::string RewardRangeRows::RangeText(const vantel::RankRange& range) {
    // A row of 0 to 0 is written with 1 and a row of 3 to 9 with "4~10"; a negative end gives the
    // open wording, which takes no number.
    if (range.rangeStart == range.rangeEnd) {
        return Localization::Dev(RANK_TEXT, range.rangeStart + 1);
    }
    if (range.rangeEnd < 0) {
        return Localization::Dev(OPEN_RANGE_TEXT);
    }
    return Localization::Dev(RANK_TEXT, Format(RANGE_FORMAT, range.rangeStart + 1, range.rangeEnd + 1));
}

std::vector<vantel::MailBundleDto> RewardRangeRows::ShownEntries(int bundlePosition) {
    const vantel::MailBundleData* bundle = RowAt(SharedData().mailBundleData, bundlePosition);
    if (!bundle) {
        return {};
    }
    // The position finds the row, but the entries are looked up by the row's own id.
    std::vector<vantel::MailBundleDto> entries = MailbundleManager::GetMailBundle(bundle->id);
    // The size test also keeps resize from growing an empty list, which would add a blank entry.
    if (!bundle->isGroup && entries.size() > 1) {
        entries.resize(1);
    }
    return entries;
}

void RewardRangeRows::ShowEntries(const std::vector<Ref<UIItemSlot>>& slots,
                                  const std::vector<vantel::MailBundleDto>& entries) {
    for (const Ref<UIItemSlot>& slot : slots) {
        slot->GetNode().SetActive(false);
    }
    const size_t count = std::min(entries.size(), slots.size());
    for (size_t index = 0; index < count; ++index) {
        const vantel::MailBundleDto& entry = entries[index];
        // The click handler captures its own copy of the entry, as the list passed in may be gone
        // by the time of the click.
        slots[index]->SetUI(
            entry.itemId, Decimal(entry.itemCount),
            [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); },
            static_cast<MailType>(entry.mailType));
        slots[index]->GetNode().SetActive(true);
    }
}

void RewardRangeRows::ShowTroopEntries(Node& list, Node& empty, const std::vector<Ref<UIItemSlot>>& slots,
                                       int bundlePosition) {
    // Position 0 is a real bundle, so only a negative one brings up the empty marker. The slots
    // are then left as they were, hidden along with their list.
    const bool paysTroop = bundlePosition >= 0;
    list.SetActive(paysTroop);
    empty.SetActive(!paysTroop);
    if (paysTroop) {
        ShowEntries(slots, GameExtensions::GetMailBundleDtoArrayById(bundlePosition));
    }
}

std::vector<RewardRangeRows::WorldRange> RewardRangeRows::WorldRanges(
    const Player::WorldBattleField::WorldBattleFieldMonsterCache& cache) {
    std::vector<WorldRange> ranges;
    for (const vantel::WorldBattleFieldRewardByRankData& rank :
         SharedData().worldBattleFieldRewardByRankData) {
        // The reference is used only within this turn of the loop, since the next emplace_back may
        // move the elements.
        WorldRange& range = ranges.emplace_back(WorldRange{
            .rank = RangeText(rank),
            .points = Format(POINT_FORMAT, rank.rewardPoint),
        });
        // The range is already in the list, so its size less 1 is the index of this rank row: 0
        // for the first. Without a reward row both bundles stay `NO_BUNDLE`.
        if (const vantel::BattleFieldRewardData* reward = WorldRewardOf(cache, ranges.size() - 1)) {
            range.memberBundle = reward->mailBundleId;
            range.troopBundle = reward->shockTroopMailBundleId;
        }
    }
    return ranges;
}

std::string RewardRangeRows::WorldWarning(bool isBoss) {
    const std::string boss = isBoss ? Localization::Dev(BOSS_WARNING_TEXT) : std::string();
    // The line break stays when the boss's line is empty, so the points line is the second line in
    // both cases.
    return boss + "\n" + Localization::Dev(POINTS_WARNING_TEXT);
}

void RewardRangeRows::Refill::Fill(std::function<void()> newFill, std::function<bool()> newIsEvent) {
    // Both callables are replaced together: a fill without an event check drops the one before it,
    // and EventTurned then answers false.
    fill = std::move(newFill);
    isEvent = std::move(newIsEvent);
    Again();
}

void RewardRangeRows::Refill::Again() {
    if (!fill) {
        return;
    }
    // The event's state is noted before the fill reads its table, so a turn that comes during or
    // after the fill shows up as a difference.
    wasEvent = isEvent && isEvent();
    fill();
}

bool RewardRangeRows::Refill::EventTurned() const {
    return isEvent && isEvent() != wasEvent;
}

}  // namespace ember
