#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "tables/types/ItemType.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;
class UIDefaultStatSlot;
class UIEquipmentSlot;
class UIReddot;
class UIReuseScrollView;
class UITabButton;

/// The showcase, one case a page: the slot of each equipment type with the piece placed there, the pieces
/// that could go in, or what the case gives; arrows to the cases beside it, a fill with the best pieces, and
/// red dots where a better piece could be placed.
class UIShowcaseInfoPanel : public UIManagedPanel {
public:
    enum class TabType {
        EQUIPMENT_LIST = 0,
        INFO = 1
    };

    /// Per case, the pieces that could replace or fill a slot; only cases with some.
    using RegistableMap = OrderedMap<int, OrderedSet<int64_t>>;

    /// What the red dots light, from the pieces held now.
    static RegistableMap CollectRegistable();

    void SetUI();
    void RefreshUI(bool reset);
    void OnTabBtnClick(int index);
    bool CanMovePage(bool isRight) const;
    bool MovePage(bool isRight, bool showNotice);
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnEquipAllBtnClick();
    void OnEquipmentSlotClick(UIEquipmentSlot& slot);
    void OnEquipmentListBtnClick();
    void OnInfoBtnClick();
    void ShowEquipmentFx(ItemType type);

    int CurGroupId() const { return curGroupId; }
    TabType CurTabType() const { return curTabType; }
    const std::vector<int64_t>& SortedEquipmentDBKeys() const { return sortedEquipmentDBKeyList; }
    const RegistableMap& RegistableEquipment() const { return registableEquipmentMap; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    void Redraw() override;

private:
    void AfterTabBtnClick(int index);
    void ShowSlots();
    void ShowStats(bool reset);
    void ShowCandidates(bool reset);
    void UpdateReddot();
    void FillCase();
    void AfterPieceInfo(ItemType type, int64_t itemId, int64_t placedBefore);
    int CaseCount() const;
    void OnUpdateStat(int index, UIDefaultStatSlot& slot);
    void OnUpdateEquipment(int index, UIEquipmentSlot& slot);

    std::vector<Ref<UIEquipmentSlot>> EquipmentSlotList;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatListView;
    Ref<UIReuseScrollView> EquipmentListView;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> EmptyEquipmentObj;
    Ref<Node> EmptyStatObj;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;
    Ref<UIButton> EquipAllBtn;
    Ref<UIReddot> LeftBtnReddot;
    Ref<UIReddot> RightBtnReddot;
    Ref<UIReddot> EquipAllBtnReddot;
    Ref<UIReddot> ListBtnReddot;

    int curGroupId = 1;
    TabType curTabType = TabType::EQUIPMENT_LIST;
    std::vector<int64_t> sortedEquipmentDBKeyList;
    std::vector<StatData> sortedStatList;
    RegistableMap registableEquipmentMap;
};

}  // namespace ember
