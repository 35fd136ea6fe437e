#pragma once

#include <functional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "player/options/SavedOptions.h"

namespace ember {

class UICraftingEquipmentOptionPopupSlot;
class UIReuseScrollView;
class UITabButton;

/// The picker of a wished option, shown over its popup: a tab for each grade, and the stats that the other
/// rows have not chosen yet, with an empty entry that clears the row.
class UICraftingEquipmentOptionPopupSelectView : public Component {
public:
    using OnFinish = std::function<void(CraftingOptionData)>;

    /// Over every stat that crafting can roll, whatever the piece.
    void ShowCraftOption(StatType curType, const std::vector<CraftingOptionData>& options, OnFinish onFinish);
    /// Over the stats of the ability slots. The highest grade opens at level 1000.
    void ShowAbilityOption(StatType curType, const std::vector<CraftingOptionData>& options,
                           OnFinish onFinish);
    void OnTabBtnClick(int index);

    int SelectedGrade() const { return selectedGrade; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    /// Shows the picker over the given stats, less those that other rows have chosen.
    void Show(StatType curType, const std::vector<StatType>& stats,
              const std::vector<CraftingOptionData>& options, OnFinish finish);
    void RefreshUI();
    void OnUpdateItem(int index, UICraftingEquipmentOptionPopupSlot& slot);
    void OnSlotClick(UICraftingEquipmentOptionPopupSlot& slot);

    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIReuseScrollView> SlotListView;

    OrderedMap<StatType, int> statMap;
    std::vector<CraftingOptionData> sortedOptionList;
    OnFinish onFinish;
    StatType curType = StatType::NONE;
    int selectedGrade = 1;
};

}  // namespace ember
