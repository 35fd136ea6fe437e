/*
 * Fills the reward list of a boss raid. SetUI copies the raid's cached rows, sorts them by level
 * and refreshes the list, which comes back through OnUpdateItem for the rows it shows. A row hands
 * its slot only an id, and the slot looks up the step and its item in the tables again. OnCreate
 * has to run before SetUI, as it gives the list its callbacks.
 */
#include "screens/boss_raids/UIRaidRewardInfoPopup.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(UIRaidRewardInfoPopupSlot);
REGISTER_COMPONENT(UIRaidRewardInfoPopup);

void UIRaidRewardInfoPopupSlot::Bind(Bindings& b) {
    b("RewardIconImage", RewardIconImage);
    b("ScoreText", ScoreText);
    b("RewardText", RewardText);
}

void UIRaidRewardInfoPopupSlot::SetUI(int64_t id) {
    const RaidRewardInfoData* step = TableManager::RaidRewardInfoTable().TryGetValue(id);
    const ItemInfoData* item = step ? TableManager::ItemInfoTable().TryGetValue(step->RewardId) : nullptr;
    // A missing step leaves the item null as well, so this one test covers both lookups.
    if (!item) {
        return;
    }
    ResourceManager::SetSprite(RewardIconImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    ScoreText->SetText(Format("~{0}", CommonUI::GetDamageText(step->Score)));
    CommonUI::SetCostText(RewardText, Decimal(step->RewardValue));
}

void UIRaidRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
}

void UIRaidRewardInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIRaidRewardInfoPopupSlot>(this, &UIRaidRewardInfoPopup::OnUpdateItem,
                                                  &UIRaidRewardInfoPopup::OnGetItemCount);
}

void UIRaidRewardInfoPopup::SetUI(BossRaidType type) {
    const auto* rows = TableManager::CachedRaidRewardInfoTable().GetValue(type);
    if (!rows || rows->empty()) {
        return;
    }
    sortedDataList = *rows;
    // Stable, so steps of equal level keep their table order. The vector holds pointers, so only
    // these move and the rows stay the table's.
    std::ranges::stable_sort(sortedDataList, {}, &RaidRewardInfoData::Level);
    SlotListView->Refresh(true);
}

void UIRaidRewardInfoPopup::OnUpdateItem(int index, UIRaidRewardInfoPopupSlot& slot) {
    slot.SetUI(sortedDataList[static_cast<size_t>(index)]->Id);
}

}  // namespace ember
