#include "screens/world_battle_field/RewardRangeRows.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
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

template <class Rows>
auto* RowAt(const Rows& rows, int64_t position) {
    return position >= 0 && static_cast<size_t>(position) < rows.size() ? &rows[position] : nullptr;
}

}  // namespace

std::string RewardRangeRows::RangeText(const vantel::RankRange& range) {
    if (range.rangeStart == range.rangeEnd) {
        return Localization::Dev(RANK_TEXT, range.rangeStart + 1);
    }
    if (range.rangeEnd < 0) {
        return Localization::Dev(OPEN_RANGE_TEXT);
    }
    return Localization::Dev(RANK_TEXT, Format(RANGE_FORMAT, range.rangeStart + 1, range.rangeEnd + 1));
}

void RewardRangeRows::ShowEntries(const std::vector<Ref<UIItemSlot>>& slots,
                                  const std::vector<vantel::MailBundleDto>& entries) {
    for (const Ref<UIItemSlot>& slot : slots) {
        slot->GetNode().SetActive(false);
    }
    const size_t count = std::min(entries.size(), slots.size());
    for (size_t index = 0; index < count; ++index) {
        const vantel::MailBundleDto& entry = entries[index];
        slots[index]->SetUI(
            entry.itemId, Decimal(entry.itemCount),
            [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); },
            static_cast<MailType>(entry.mailType));
        slots[index]->GetNode().SetActive(true);
    }
}

void RewardRangeRows::ShowTroopEntries(Node& list, Node& empty, const std::vector<Ref<UIItemSlot>>& slots,
                                       int bundlePosition) {
    const bool paysTroop = bundlePosition >= 0;
    list.SetActive(paysTroop);
    empty.SetActive(!paysTroop);
    if (paysTroop) {
        ShowEntries(slots, GameExtensions::GetMailBundleDtoArrayById(bundlePosition));
    }
}

const vantel::BattleFieldRewardData* RewardRangeRows::WorldRewardOf(
    const Player::WorldBattleField::WorldBattleFieldMonsterCache& cache, size_t index) {
    const vantel::WorldBattleFieldRewardGroupData* group =
        RowAt(SharedData().worldBattleFieldRewardGroupData, cache.RewardGroupId());
    if (!group || index >= group->rewardIds.size()) {
        return nullptr;
    }
    return RowAt(Player::WorldBattleField::BattleFieldRewardData(), group->rewardIds[index]);
}

std::string RewardRangeRows::WorldWarning(bool isBoss) {
    const std::string boss = isBoss ? Localization::Dev(BOSS_WARNING_TEXT) : std::string();
    return boss + "\n" + Localization::Dev(POINTS_WARNING_TEXT);
}

}  // namespace ember
