#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/scene/Routine.h"
#include "tables/types/BossDollType.h"
#include "tables/types/ItemType.h"
#include "tables/types/StatType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIBossDollInfoPanelAbilitySlot;
class UIBossDollInfoPanelPassiveSlot;
class UIBossDollInfoPanelUpgradeSlot;
class UIBossDollSlot;
class UIButton;
class UIEquipmentSlot;
class UIItemSlot;
class UIReddot;
class UIReuseScrollView;
class UITabButton;
struct UserEquipmentInfo;

/// The window in which one boss doll grows: levels for boss hearts, evolutions for blue gems, stat points,
/// the pieces of equipment that it wears, the ability entries that dark stones reroll, and the chain of
/// passives that opens at level 650.
class UIBossDollInfoPanel : public UIManagedPanel {
public:
    enum class TabType {
        INFO = 0,
        EQUIPMENT = 1,
        ABILITY_1 = 2,
        PASSIVE = 3,
    };
    static constexpr const char* AUTO_RESET_MODE_KEY = "uiBossDollPanel_autoResetMode";

    void SetUI(BossDollType type);
    void OnTabBtnClick(int index);
    void SetCurTabType(TabType type);
    void ShowTopBar() const;

    // The INFO page
    void RefreshInfoUI();
    void RefreshRemainStatPointText();
    void RefreshResetStatBtn();
    void OnUpgradeStat();

    // The EQUIPMENT page
    void SetEquipmentTabType(ItemType itemType);
    void OnEquipmentTabBtnClick(int itemType);
    void RefreshEquipmentUI(bool reset);
    void OnUpdateEquipmentItem(int index, UIEquipmentSlot& slot);
    int OnGetEquipmentItemCont() const;
    void OnEquippedEquipmentSlotClick(UIEquipmentSlot& slot);
    void OnEquipmentSlotClick(UIEquipmentSlot& slot);
    void OnClickAutoEquip();
    void AutoEquip();
    void OnClickNonSlotCheckBox();
    void SetOnlyEmptySlotCheck(bool active);
    ItemType CurEquipmentTabType() const { return curEquipmentTabType; }
    const std::vector<UserEquipmentInfo*>& SortedEquipmentList() const { return sortedEquipmentList; }

    // The PASSIVE page
    void RefreshPassiveUI(bool reset);

    // The ABILITY_1 page
    void RefreshAbilityUI(bool showFx);
    void UpdateAbilityOptionMap();
    void LoadAutoResetMode();
    void SaveAutoResetMode() const;
    bool IsAutoResetting(bool showNotice) const;
    void StopAutoResetAbility();
    /// One reroll step; false when a loop should stop.
    bool ResetAbility();
    bool ResetBossAbilityInside();

    BossDollType CurDollType() const { return curDollType; }
    TabType CurTabType() const { return curTabType; }
    const OrderedMap<StatType, int>& AbilityOptionMap() const { return abilityOptionMap; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The chosen tab's levels, stats, costs against what is held, pieces and passives, and the equipment
    /// tab's red dot; the doll, the tabs, the switches and the lists' place stay, and an automatic reroll in
    /// flight draws itself.
    void Redraw() override;
    void OnBackBtnClick() override;

private:
    void OnSlotUpgradeBtnClick();
    void AfterSlotUpgrade();
    void AfterEquipmentInfo();
    /// The equipment tab's dot shows on every tab, so each opening switches it.
    void RefreshEquipmentTabRedDot();
    void ShowFilterTabs(bool isExpansionOpen);
    void RefreshSlotUpgradeBtn();
    void BindEquippedSlots(const std::vector<Ref<UIEquipmentSlot>>& slots,
                           const std::vector<ItemType>& types);
    void ShowSlotLevel(size_t index, ItemType type);
    /// The doll's pieces in slot order, empty slots left out.
    std::vector<UserEquipmentInfo*> EquippedPieces() const;
    void OpenEquipmentInfo(const UIEquipmentSlot& slot, std::vector<UserEquipmentInfo*> browsing);
    void OnLevelUpBtnClick();
    void OnEvolveBtnClick();
    void EvolveDoll();
    void OnResetStatBtnClick();
    void BuyResetStat();
    void OnHelpBtnClick();
    void OnBossDollTotalStatPopupClick();
    void BindStatRows();
    void OnUpdatePassiveSlot(int index, UIBossDollInfoPanelPassiveSlot& slot);
    int OnGetPassiveCount() const;
    void OnLevelUpPassiveBtnClick();
    bool IsAlreadyCompleteFilterOption() const;
    bool CheckAbilityOption() const;
    void OnLockStatSlot(UIBossDollInfoPanelAbilitySlot& slot);
    void OnAutoResetModeBtnClick();
    void OnResetAbilityBtnClick();
    void OnResetAbilityBtnHold();
    void OnOptionBtnClick();
    void OnInfoBtnClick();
    void AfterOptions();
    void ConfirmReroll();
    void StartAutoReset();
    Routine AutoResetAbilityRoutine();

    std::vector<Ref<Node>> PageList;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIBossDollSlot> DollSlot;
    Ref<Text> EvolveText;
    Ref<Text> NameText;
    Ref<Text> LevelText;
    Ref<Text> RemainStatPointText;
    Ref<Image> GaugeImage;
    std::vector<Ref<UIBossDollInfoPanelUpgradeSlot>> UpgradeSlotList;
    Ref<UIButton> LevelUpBtn;
    Ref<UIReddot> LevelUpReddot;
    Ref<UIItemSlot> LevelUpMaterialSlot;
    Ref<UIButton> EvolveBtn;
    Ref<Image> EvolveCostImage;
    Ref<Text> EvolveCostText;
    Ref<UIButton> ResetStatBtn;
    Ref<Image> ResetStatCostImage;
    Ref<Text> ResetStatCostText;
    Ref<UIReuseScrollView> PassiveListView;
    Ref<UIItemSlot> PassiveMaterialSlot;
    Ref<UIButton> PassiveLevelUpBtn;
    Ref<Image> PassiveLevelUpCostImage;
    Ref<Text> PassiveLevelUpCostText;
    std::vector<Ref<UIBossDollInfoPanelAbilitySlot>> AbilitySlotList;
    Ref<UIButton> OptionBtn;
    Ref<UIButton> ResetAbilityBtn;
    Ref<Image> ResetAbilityCostImage;
    Ref<Text> ResetAbilityCostText;
    Ref<Node> AutoResetCheckObj;
    std::vector<Ref<UITabButton>> EquipmentTabBtnList;
    std::vector<Ref<Image>> EquipmentTabIconList;
    Ref<Node> slotPage1;
    Ref<Node> slotPage2;
    std::vector<Ref<UIEquipmentSlot>> EquipmentSlotList;
    std::vector<Ref<UIEquipmentSlot>> EquipmentSlotList2;
    std::vector<Ref<Node>> starObjList;
    std::vector<Ref<Text>> starNumList;
    std::vector<Ref<Node>> lockObjList;
    std::vector<Ref<Node>> disableObjList;
    Ref<UIReuseScrollView> EquipmentListView;
    Ref<Node> EmptyEquipmentText;
    Ref<Image> checkBox;
    Ref<UIButton> SlotUpgradeBtn;
    Ref<UIReddot> SlotUpgradeBtnRedDot;
    Ref<UIReddot> EquipmentTabRedDot;

    BossDollType curDollType = BossDollType::UNCOMMON;
    TabType curTabType = TabType::INFO;
    std::vector<int64_t> sortedPassiveIdList;
    bool isAutoResetMode = false;
    int abilityPageIndex = 0;
    OrderedMap<StatType, int> abilityOptionMap;
    RoutineSlot autoResetAbilityRoutine;
    /// The loop was stopped while the panel was hidden, so its page still reads as if it ran.
    bool isLoopCutShort = false;
    ItemType curEquipmentTabType = ItemType::SPECIAL;
    std::vector<UserEquipmentInfo*> sortedEquipmentList;
    OrderedSet<int64_t> equippedEquipmentDBkeySet;
    OrderedMap<ItemType, int64_t> equippedEquipmentDBKeyMap;
    bool isNonSlot = false;
};

}  // namespace ember
