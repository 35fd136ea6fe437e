#pragma once

#include <set>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIButton;
class UIEquipmentSlot;
class UIReuseScrollView;
class UIToggleBtn;
struct UserEquipmentInfo;

/// Turns spare equipment into gold: every piece that is neither worn nor locked, picked by hand or by grade,
/// level and sockets, with switches that keep blessed pieces and pieces of an unfinished collection out of
/// such a pick. The chosen options are kept across restarts.
class UIEquipmentDisassemblePopup : public UIManagedPanel {
public:
    void RefreshUI(bool reset);

    void OnSelectAllBtnClick();
    void OnHideSelectOptionViewBtnClick();
    void OnSelectGradeBtnClick(int grade);
    void OnSelectUpgradeBtnClick(int upgrade);
    void OnSocketCountBtnClick(int socket);
    void OnIncludeBlessedItemBtnClick(bool include);
    void OnIncludeNotCompletedCollectionItemBtnClick(bool include);
    void OnSelectOptionBtnClick();
    void OnDisassembleBtnClick();
    void DisassembleEquipment();

    void Bind(Bindings& b) override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;

private:
    void OnCreate() override;
    void OnOpen() override;
    void Redraw() override;
    void MakeSortedList();
    void OnUpdateSlot(int index, UIEquipmentSlot& slot);
    void OnEquipmentSlotClick(UIEquipmentSlot& slot);
    void ShowSelectOptionView(bool shown);
    void LoadOptions();
    void SaveOptions() const;
    void RedrawOptionButtons();
    bool IsPicked(const UserEquipmentInfo& piece) const;

    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> EmptyTextObj;
    Ref<Node> SelectOptionObj;
    std::vector<Ref<UIButton>> GradeSelectBtnList;
    std::vector<Ref<UIButton>> UpgradeSelectBtnList;
    std::vector<Ref<UIButton>> SocketCountBtnList;
    Ref<UIButton> DisassembleBtn;
    Ref<UIButton> SelectOptionBtn;
    Ref<UIToggleBtn> IncludeBlessItemBtn;
    Ref<UIToggleBtn> IncludeNotCompleteCollectionItemBtn;

    std::set<int64_t> selectedEquipmentDBKeySet;
    std::vector<UserEquipmentInfo*> sortedEquipmentList;
    std::vector<int> selectedGradeList;
    std::vector<int> selectedUpgradeList;
    std::vector<int> selectedSocketCountList;
};

}  // namespace ember
