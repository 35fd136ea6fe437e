/*
 * Turns the two parallel reward columns of a pig level into the list of prizes that can be won,
 * and draws one such prize in an item slot.
 */
#include "screens/lucky_pig/LuckyPigPrizes.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/GameVariables.h"
#include "tables/shared/EventRows.h"

namespace ember::LuckyPigPrizes {
namespace {

/// The slot's own icon, which the prize's picture replaces.
constexpr const char* SLOT_ICON = "IconImage";

}  // namespace

Prizes Of(const vantel::LuckyPigData& level) {
    Prizes prizes;
    // The shorter column sets the count: five amounts with four rates give at most four prizes.
    const size_t count = std::min(level.rewardRedgemAmount.size(), level.rewardRedgemRate.size());
    for (size_t i = 0; i < count; ++i) {
        // Indexes count the kept prizes, not the columns: rates 0.5, 0 and 0.2 leave the first and
        // third at 0 and 1, in both lists alike.
        if (level.rewardRedgemRate[i] > 0) {
            prizes.amounts.push_back(level.rewardRedgemAmount[i]);
            prizes.rates.push_back(level.rewardRedgemRate[i]);
        }
    }
    return prizes;
}

void ShowGem(UIItemSlot& slot, int amount, const std::string& sprite) {
    const DropItemData prize(GameVariables::GemItemId, Decimal(amount));
    slot.SetUI(prize.ItemId, prize.ItemCount,
               [prize](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(prize); });
    if (Node* icon = slot.GetNode().FindDescendant(SLOT_ICON)) {
        ResourceManager::SetSprite(Ref(icon->GetComponent<Image>()), ResourceType::ATLAS_PUBLIC, sprite);
    }
}

}  // namespace ember::LuckyPigPrizes
