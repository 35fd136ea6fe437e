/*
 * Fills an item slot with one reward and gives it the tap that tells of it.
 */
#include "screens/results/RewardSlot.h"

#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"

namespace ember {

void ShowReward(UIItemSlot& slot, const DropItemData& reward) {
    slot.SetUI(
        reward.ItemId, reward.ItemCount, reward.Upgrade,
        [](UIItemSlot& tapped) {
            // Read from the tapped slot and not captured, so the handler does not need `reward` to
            // outlive this call.
            GameExtensions::SetOnClickItemSlot(tapped.ItemId(), tapped.MailType(), tapped.ItemCount(),
                                               tapped.Upgrade());
        },
        reward.MailType);
}

}  // namespace ember
