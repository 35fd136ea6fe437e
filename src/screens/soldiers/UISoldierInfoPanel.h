#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIEquipmentSlot;
class UIReddot;
class UIReuseScrollView;
class UISoldierInfoPanel_Trait;
class UISoldierSlot;
class UISoulStoneSlot;
class UITabButton;
struct SoldierEquipmentStat;

/// One stat that a soldier passes on from its equipment, with the share that its soul stones apply.
class UISoldierInfoPanelStatSlot : public Component {
public:
    void SetUI(int index, const SoldierEquipmentStat& stat);

    void Bind(Bindings& b) override;

private:
    Ref<Text> StatValueText;
    Ref<Image> AppliedRatioImage;
    Ref<Image> AppliedFxImage;
    Ref<Node> LockObj;
};

/// One soldier at a time, in four tabs: the stats it passes on, the two pieces of equipment it wears, the
/// soul stones that it draws and composes, and its trait board.
class UISoldierInfoPanel : public UIManagedPanel {
public:
    enum class TabType {
        INFO = 0,
        EQUIPMENT = 1,
        SOULSTONE = 2,
        TRAIT = 3
    };

    void SetUI();
    void OnTabBtnClick(int index);
    void RefreshUI(bool reset);

    int64_t CurSoldierId() const { return curSoldierId; }
    int64_t CurSoulStoneId() const { return curSoulStoneId; }
    TabType CurTabType() const { return curTabType; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    /// The soldier's pieces, stones and red dots as the state has them; the soldier, the tab, the lists'
    /// places, the model and its attacks and the traits' flashes stay.
    void Redraw() override;
    void OnMinimize() override;
    void OnMaximize() override;

private:
    void SetDefaultSoldierId();
    void AfterTabBtnClick(TabType tab);
    /// The tab's page; a redraw leaves the model and the traits' flashes as they play.
    void DrawTab(bool reset, bool isRedraw);
    void RefreshCommonPage(bool showModel);
    void RefreshWornSlot(UIEquipmentSlot& slot, int64_t dbKey, int itemType);
    void RefreshEquipmentPage(bool reset);
    void RefreshInfoPage();
    void RefreshSoulStonePage(bool reset);
    void UpdateReddot();
    void ShowPage(TabType tab);
    bool IsFirstSoldier() const;
    bool IsLastSoldier() const;
    int64_t NeighbourOf(int by) const;
    void MoveTo(int64_t soldierId);
    void SelectSoldier(int64_t soldierId);
    bool IsLocked() const;
    Routine AttackLoop();

    void OnUpdateEquipmentSlot(int index, UIEquipmentSlot& slot);
    void OnUpdateSoulstoneSlot(int index, UISoulStoneSlot& slot);
    void OnEquippedEquipmentSlotClick(UIEquipmentSlot& slot);
    void AfterEquipEquipment(int64_t dbKey);
    void OnSoulStoneSlotClick(UISoulStoneSlot& slot);
    void OnSoldierSlotClick(UISoldierSlot& slot);

    void OnSelectSoldierBtnClick();
    void OnTotalStatInfoBtnClick();
    void OnGachaSoulStoneInfoBtnClick();
    void OnClickAutoEquip();
    void AutoEquip();
    void OnClickNonSlotCheckBox();
    void OnGachaBtnClick();
    void OnComposeBtnClick();
    void OnComposeAllBtnClick();
    void ComposeAllSoulStone();
    void OnLeftBtnClick();
    void OnRightBtnClick();

    Ref<UISoldierInfoPanel_Trait> TraitPage;
    Ref<Image> CharacterRawImage;
    Ref<UIEquipmentSlot> LeftEquipmentSlot;
    Ref<UIEquipmentSlot> RightEquipmentSlot;
    Ref<Node> CommonPage;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;
    Ref<Node> InfoPage;
    Ref<Text> NameText;
    std::vector<Ref<UISoldierInfoPanelStatSlot>> StatSlotList;
    Ref<Node> EquipmentPage;
    Ref<UIReuseScrollView> EquipmentListView;
    Ref<Node> EmptyEquipmentText;
    Ref<Node> SoulStonePage;
    Ref<UISoulStoneSlot> SoulStoneSlot;
    Ref<Text> SoulStoneText;
    Ref<Node> SoulStoneStatLockObj1;
    Ref<Node> SoulStoneStatLockObj2;
    Ref<Text> SoulStoneStatText1;
    Ref<Text> SoulStoneStatText2;
    Ref<UIButton> ComposeBtn;
    Ref<UIButton> ComposeAllBtn;
    Ref<UIReuseScrollView> SoulStoneListView;
    Ref<Image> GachaCostImage;
    Ref<Text> GachaCostText;
    Ref<UIButton> GachaBtn;
    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;
    Ref<UIReddot> SoldierListBtnReddot;
    Ref<UIReddot> SoulStoneTabReddot;
    Ref<UIReddot> GachaSoulStoneBtnReddot;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Image> checkBox;

    std::vector<int64_t> soldierIdList;
    std::vector<int64_t> sortedEquipmentDBKeyList;
    std::vector<int64_t> sortedSoulStoneIdList;
    TabType curTabType = TabType::INFO;
    int64_t curSoldierId = 0;
    int64_t curSoulStoneId = 0;
    RoutineSlot soldierAnimationRoutine;
    bool isNonSlot = false;
};

}  // namespace ember
