#pragma once

#include <cstdint>
#include <vector>

#include "tables/types/SpecialEquipmentType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIReuseScrollView;
class UISpecialEquipmentPanelTabBtn;
class UISpecialEquipmentSlot;
class UITabButton;

/// The special equipment, one type a tab: the pieces of its chain, how many are held and the stat that this
/// gives, and how far they are enchanted. The first two types are always open, and each further one opens
/// once the one before is complete. A tap on a piece opens it.
class UISpecialEquipmentPanel : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI(bool reset);
    void AfterTabBtnClick(int index);
    void ActivateTabBtns();
    bool CanShowTabListView() const;
    bool IsOpenedSpecialEquipment(SpecialEquipmentType type) const;

    void OnTabBtnClick(int index);
    void OnTabBtnClick(UISpecialEquipmentPanelTabBtn& tab);
    void OnSlotClick(UISpecialEquipmentSlot& slot);
    void OnStatInfoBtnClick();
    void OnHelpBtnClick();

    SpecialEquipmentType CurType() const { return curType; }
    const std::vector<int64_t>& SortedEquipmentIds() const { return sortedEquipmentIdList; }
    const std::vector<SpecialEquipmentType>& OpenTypes() const { return sortedSpecialEquipmentTypeList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The open series' tabs, the tab's pieces with their enchants, and the gauges; the tab and the list's
    /// place stay.
    void Redraw() override { RefreshUI(false); }

private:
    void InitUserSpecialEquipment();
    void ShowGauges();
    void OnUpdateItem(int index, UISpecialEquipmentSlot& slot);
    int OnGetItemCount() const;
    void OnUpdateTabBtn(int index, UISpecialEquipmentPanelTabBtn& tab);
    int OnGetTabBtnCount() const;

    Ref<Image> CountGauge;
    Ref<Text> CountGaugeText;
    Ref<Text> CountStatText;
    Ref<Image> EnchantCountGauge;
    Ref<Text> EnchantCountText;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> FixedTabBtnObj;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIReuseScrollView> TabBtnListView;
    Ref<Node> HelpBtn;

    SpecialEquipmentType curType = SpecialEquipmentType::CLOAK_1;
    std::vector<int64_t> sortedEquipmentIdList;
    const std::vector<SpecialEquipmentType> defaultTypeList{SpecialEquipmentType::CLOAK_1,
                                                            SpecialEquipmentType::BELT_1};
    std::vector<SpecialEquipmentType> sortedSpecialEquipmentTypeList;
};

}  // namespace ember
