/*
 * Reads an optional reward list so that an absent one counts as empty, and fills a row's slot from
 * one reward.
 */
#include "screens/vip/VipRewardRows.h"

#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/vip/UIVipDailyRewardSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember::VipRewardRows {
int CountOf(const Rewards& rewards) {
    return rewards ? static_cast<int>(rewards->size()) : 0;
}

const vantel::MailBundleDto* At(const Rewards& rewards, int index) {
    // Without a list CountOf gives 0, so the range check fails before the list is dereferenced.
    return index >= 0 && index < CountOf(rewards) ? &(*rewards)[index] : nullptr;
}

const ItemInfoData* ShowItem(UIVipDailyRewardSlot& slot, const vantel::MailBundleDto& reward) {
    // The lambda keeps its own copy of the reward, since a tap may come after the caller's list is
    // reset.
    slot.ItemSlot().SetUI(reward.itemId, Decimal(reward.itemCount),
                          [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); });
    return TableManager::ItemInfoTable().TryGetValue(reward.itemId);
}

}  // namespace ember::VipRewardRows
