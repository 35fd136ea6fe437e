/*
 * Lists a difficulty's ordeal floors with their boss drops and scrolls to the next floor. SetUI
 * goes from difficulty to theme to stage ids, refreshes the scroll view and only then moves it.
 * The view calls OnUpdateItem for a row, and the row looks up its own stage and drop group by id.
 */
#include "screens/dungeons/UIOrdealDropItemInfoPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/types/ThemeContentsType.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

void OpenItemInfo(UIItemSlot& slot) {
    RewardScreens::OpenItemInfo(slot.ItemId(), slot.ItemCount());
}

/// The last ordeal theme of the difficulty in table order, or 0.
int64_t OrdealThemeOf(int difficulty) {
    int64_t found = 0;
    for (const auto& [id, theme] : TableManager::ThemeInfoTable()) {
        if (theme.ThemeContentsType == ThemeContentsType::ORDEAL_DUNGEON && theme.Difficulty == difficulty) {
            // The search does not stop at a match, so a later theme of the same difficulty
            // replaces an earlier one.
            found = id;
        }
    }
    return found;
}

}  // namespace

REGISTER_COMPONENT(UIOrdealDropItemInfoPopupSlot);
REGISTER_COMPONENT(UIOrdealDropItemInfoPopup);

void UIOrdealDropItemInfoPopupSlot::Bind(Bindings& b) {
    b("StageTitleText", StageTitleText);
    b("ItemSlotList", ItemSlotList);
}

void UIOrdealDropItemInfoPopupSlot::SetUI(int64_t stageId, OnItemClick onItemClick) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    const auto* drops =
        stage ? TableManager::CachedDropInfoTable().GetValue(stage->BossDropItemGroupNo) : nullptr;
    // A missing stage or drop group leaves the row untouched.
    if (!drops) {
        return;
    }
    StageTitleText->SetText(Localization::Dev(stage->Name));
    for (size_t i = 0; i < ItemSlotList.size(); ++i) {
        UIItemSlot& slot = *ItemSlotList[i];
        // Item slots beyond the number of drops are hidden, which also clears away items from a
        // longer row drawn here before. Drops beyond the number of item slots are not shown.
        slot.GetNode().SetActive(i < drops->size());
        if (i < drops->size()) {
            const DropInfoData& drop = *(*drops)[i];
            // The middle of the range: a drop of 2 to 4 is shown as 3.
            slot.SetUI(drop.ItemId, (drop.MinCount + drop.MaxCount) / 2, onItemClick);
        }
    }
}

void UIOrdealDropItemInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ItemListView", ItemListView);
}

void UIOrdealDropItemInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    ItemListView->Init<UIOrdealDropItemInfoPopupSlot>(this, &UIOrdealDropItemInfoPopup::OnUpdateItem,
                                                      &UIOrdealDropItemInfoPopup::sortedStageIdList);
}

void UIOrdealDropItemInfoPopup::SetUI(int difficulty) {
    const int64_t themeId = OrdealThemeOf(difficulty);
    if (themeId == 0) {
        return;
    }
    sortedStageIdList.clear();
    const auto* stages = TableManager::CachedStageInfoTable().GetValue(themeId);
    if (!stages) {
        return;
    }
    for (const StageInfoData* stage : *stages) {
        sortedStageIdList.push_back(stage->Id);
    }
    // Sorted by id, so the position below fits the list as long as ids rise with the floor number.
    std::ranges::sort(sortedStageIdList);
    ItemListView->Refresh(true);

    const int64_t nextId = UserInfoManager::Instance().OrdealDungeon().GetNextOrdealStageId(difficulty);
    const StageInfoData* next = TableManager::StageInfoTable().TryGetValue(nextId);
    // With no row for the next stage the floor is 0, and the clamp below turns the negative
    // position into the top of the list.
    const int floor = next ? next->StageNo : 0;
    // Floors count from 1 and positions from 0: floor 5 of 20 gives 4 / 20 = 0.2.
    const float position = static_cast<float>(floor - 1) / static_cast<float>(sortedStageIdList.size());
    ItemListView->MoveTo(std::clamp(position, 0.0f, 1.0f));
}

void UIOrdealDropItemInfoPopup::OnUpdateItem(int index, UIOrdealDropItemInfoPopupSlot& slot) {
    slot.SetUI(sortedStageIdList.at(static_cast<size_t>(index)), &OpenItemInfo);
}

}  // namespace ember
