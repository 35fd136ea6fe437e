/*
 * Shows one reward as icon, frame colour and amount, and keeps the reward and the caller's tap
 * handler for when the slot is tapped.
 */
#include "screens/results/ResultItemSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/GradeColors.h"

namespace ember {

REGISTER_COMPONENT(ResultItemSlot);

void ResultItemSlot::Bind(Bindings& b) {
    b("frame", frame);
    b("slotIcon", slotIcon);
    b("slotCount", slotCount);
    b.Handler("OnClick", &ResultItemSlot::OnClick);
}

void ResultItemSlot::SetUI(const DropItemData& newReward, std::function<void(ResultItemSlot&)> newOnClick) {
    // Stored because the tap comes after this call, and both the default tap and `Reward` read it
    // then.
    reward = newReward;
    onClick = std::move(newOnClick);
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(reward.ItemId);
    // An item id without a table row hides the icon, and the sprite and grade are left alone since
    // there is no row to read.
    slotIcon->SetActive(item != nullptr);
    if (item) {
        ResourceManager::SetSprite(slotIcon, ResourceType::ATLAS_PUBLIC, item->ResName);
        CommonUI::SetGradeColor(frame->GetComponent<Image>(), item->Grade);
    }
    slotCount->SetActive(reward.ItemCount > 0);
    CommonUI::SetCostText(slotCount, reward.ItemCount);
}

void ResultItemSlot::OnClick() {
    if (onClick) {
        // The slot passes itself, so one handler can serve many slots and ask each for its reward.
        onClick(*this);
    } else {
        GameExtensions::SetOnClickItemSlot(reward);
    }
}

}  // namespace ember
