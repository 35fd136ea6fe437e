/*
 * Lists stats at one grade, leaves out those that other rows hold, and hands the tapped entry to a
 * callback. Both ways in gather their own stats, pass them through Show, set the visibility of the
 * highest tab and then redraw. A tab press changes just the grade and builds the list again from
 * the stats that Show kept.
 */
#include "screens/crafting/UICraftingEquipmentOptionPopupSelectView.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/rules/abilities/AbilitySlots.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/crafting/UICraftingEquipmentOptionPopupSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

namespace {

constexpr TextId CLEAR_ROW_TEXT{9431};
// This is an index from zero: tab 5 selects grade 6, as OnTabBtnClick adds one.
constexpr int HIGHEST_GRADE_TAB = 5;
constexpr int HIGHEST_GRADE_LEVEL = 1000;

}  // namespace

REGISTER_COMPONENT(UICraftingEquipmentOptionPopupSelectView);

void UICraftingEquipmentOptionPopupSelectView::Bind(Bindings& b) {
    b("TabBtnList", TabBtnList);
    b("SlotListView", SlotListView);
    b.Handler("OnTabBtnClick", &UICraftingEquipmentOptionPopupSelectView::OnTabBtnClick);
}

void UICraftingEquipmentOptionPopupSelectView::OnCreate() {
    SlotListView->Init<UICraftingEquipmentOptionPopupSlot>(
        this, &UICraftingEquipmentOptionPopupSelectView::OnUpdateItem,
        &UICraftingEquipmentOptionPopupSelectView::sortedOptionList);
    // The grade and the highlighted tab must agree from the start: grade 1 belongs to tab 0.
    selectedGrade = 1;
    UITabButton::Choose(TabBtnList, 0);
}

void UICraftingEquipmentOptionPopupSelectView::ShowCraftOption(StatType type,
                                                               const std::vector<CraftingOptionData>& options,
                                                               OnFinish finish) {
    const auto& keys = TableManager::CachedCraftingStatInfoTable().Keys();
    const std::vector<StatType> stats(keys.begin(), keys.end());
    Show(type, stats, options, std::move(finish));
    if (HIGHEST_GRADE_TAB < static_cast<int>(TabBtnList.size())) {
        // Switched on explicitly, since ShowAbilityOption can leave it hidden on the same view.
        TabBtnList[HIGHEST_GRADE_TAB]->GetNode().SetActive(true);
    }
    RefreshUI();
}

void UICraftingEquipmentOptionPopupSelectView::ShowAbilityOption(
    StatType type, const std::vector<CraftingOptionData>& options, OnFinish finish) {
    std::vector<StatType> stats;
    for (const StatType stat : TableManager::CachedAbilityStatInfoTable().Keys()) {
        if (!AbilitySlots::IsBossDollBonusStat(stat)) {
            stats.push_back(stat);
        }
    }
    Show(type, stats, options, std::move(finish));
    if (HIGHEST_GRADE_TAB < static_cast<int>(TabBtnList.size())) {
        // The bound is inclusive: level 999 hides the tab and level 1000 shows it.
        const bool isOpen = UserInfoManager::Instance().Character().GetUserLevel() >= HIGHEST_GRADE_LEVEL;
        TabBtnList[HIGHEST_GRADE_TAB]->GetNode().SetActive(isOpen);
    }
    RefreshUI();
}

void UICraftingEquipmentOptionPopupSelectView::Show(StatType type, const std::vector<StatType>& stats,
                                                    const std::vector<CraftingOptionData>& options,
                                                    OnFinish finish) {
    // Show does not draw the list; the caller follows it with RefreshUI once the tabs are set.
    onFinish = std::move(finish);
    curType = type;
    GetNode().SetActive(true);
    statMap.Clear();
    for (const StatType stat : stats) {
        // The row's own stat stays on offer, so that its grade can be changed. If the rows hold A,
        // B and C, opening the picker on B leaves out A and C but keeps B.
        const bool isChosenElsewhere =
            stat != type && std::ranges::find(options, stat, &CraftingOptionData::Type) != options.end();
        if (!isChosenElsewhere) {
            // The map serves as an ordered set; its value is never read.
            statMap.TryAdd(stat, 0);
        }
    }
}

void UICraftingEquipmentOptionPopupSelectView::OnTabBtnClick(int index) {
    selectedGrade = index + 1;
    UITabButton::Choose(TabBtnList, index);
    RefreshUI();
}

void UICraftingEquipmentOptionPopupSelectView::RefreshUI() {
    sortedOptionList.clear();
    for (const auto& [stat, unused] : statMap) {
        sortedOptionList.push_back({stat, selectedGrade});
    }
    // The clearing entry is added only when the row holds a stat, as an empty row has nothing to
    // clear.
    if (curType != StatType::NONE) {
        sortedOptionList.push_back({});
    }
    std::ranges::stable_sort(sortedOptionList, [](const CraftingOptionData& a, const CraftingOptionData& b) {
        return a.Type != b.Type ? a.Type < b.Type : a.Grade < b.Grade;
    });
    SlotListView->Refresh(true);
}

void UICraftingEquipmentOptionPopupSelectView::OnUpdateItem(int index,
                                                            UICraftingEquipmentOptionPopupSlot& slot) {
    const CraftingOptionData& option = sortedOptionList[index];
    const auto onClick = Callback(this, &UICraftingEquipmentOptionPopupSelectView::OnSlotClick);
    if (option.Type == StatType::NONE) {
        slot.SetEmptyUI(index, Localization::Dev(CLEAR_ROW_TEXT), onClick);
    } else {
        slot.SetUI(index, option.Type, option.Grade, onClick);
    }
}

void UICraftingEquipmentOptionPopupSelectView::OnSlotClick(UICraftingEquipmentOptionPopupSlot& slot) {
    // The clearing row carries NONE and grade 0 from SetEmptyUI, so it needs no case of its own
    // here.
    const CraftingOptionData chosen{slot.CurStatType, slot.CurGrade};
    // The copy keeps the running function alive if it opens the picker again and so replaces
    // onFinish.
    if (const OnFinish finish = onFinish) {
        finish(chosen);
    }
    GetNode().SetActive(false);
}

}  // namespace ember
