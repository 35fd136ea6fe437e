#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/ItemType.h"

namespace ember {

class Image;
class UITabButton;
class UIToggleBtn;

/// The bulk enchant's filter: one type of piece or all, only pieces whose collection is complete, and
/// whether mythic pieces are listed. Each choice is kept on the device at once; the list follows them only
/// on confirmation.
class UIBulkEnchantFilterView : public Component {
public:
    static constexpr const char* FilterEquipmentTypeKey = "UIBulk_Enchant_Popup_Filter_Equipment_Type";
    static constexpr const char* FilterOnlyIncludeCompletedCollection =
        "UIBulk_Enchant_Popup_Only_Include_Completed_Colletion";
    static constexpr const char* FilterIncludeMythItem = "UIBulk_Enchant_Popup_Include_Myth_Item";

    static int GetFilterEquipmentType();
    static bool IsFilterOnlyIncludeCompletedCollection();
    static bool IsIncludeMythItem();
    /// Whether pieces of that type pass the kept type filter.
    static bool ListsType(ItemType type);

    /// What follows the confirmation, once the view has gone.
    void SetOnConfirm(std::function<void()> handler) { onConfirm = std::move(handler); }

    /// Shows the kept choices.
    void Open();
    void Close();
    bool IsOpened() const { return ActiveSelf(); }

    void OnFilterEquipmentTypeClick(int type);
    void OnOnlyIncludeCompletedCollectionToggleBtn(bool isOn);
    void OnIncludeMythItemToggleBtn(bool isOn);
    void OnConfirmFilterBtnClick();

    void Bind(Bindings& b) override;

private:
    void UpdateFilterViewUI();

    std::vector<Ref<UITabButton>> EquipmentTypeTabList;
    std::vector<Ref<Image>> EquipmentTabIconList;
    Ref<UIToggleBtn> OnlyIncludeCompletedCollectionToggleBtn;
    Ref<UIToggleBtn> IncludeMythItemToggleBtn;
    std::function<void()> onConfirm;
};

}  // namespace ember
