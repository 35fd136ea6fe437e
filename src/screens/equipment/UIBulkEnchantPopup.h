#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "tables/GameVariables.h"
#include "tables/types/ItemType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class TweenBase;
class UIAnimationInOrder;
class UIBulkEnchantFilterView;
class UIBulkEnchantTargetChooser;
class UIButton;
class UIEquipmentSlot;
class UIReuseScrollView;
struct UserEquipmentInfo;

/// Raises many free pieces toward one target level: the player fills a row of slots from the list, by
/// hand or with one button, and each pass tries every chosen piece once, with a short pause to show what
/// came of it. Auto enchant refills the slots after each pass until nothing is left or the material runs
/// out; safe-once lifts a piece below the safe level there in one go. The list follows the filter view's
/// choices, and the target chooser sets the level.
class UIBulkEnchantPopup : public UIManagedPanel {
public:
    static constexpr const char* AutoEnchantSaveKey = "UIBulk_Enchant_Popup_Auto_Enchant";
    static constexpr const char* UpgradeSafeOnceSaveKey = "UIBulk_Enchant_Popup_Upgrade_Safe_Once";
    static constexpr int DEFAULT_TARGET = 5;

    /// Opens on the player's first piece; with none there is a notice instead.
    static void Open(std::function<void()> onClose);

    void SetUI(const UserEquipmentInfo& info);
    void RefreshUI(bool reset);
    void OnSelectViewBtnClick(int upgrade);
    void RegisterEquipments(bool refreshList);
    void OnEquipmentSlotClick(UIEquipmentSlot& slot);
    void OnUpgradeBtnClick();
    void CancelUpgrading(bool showNotice);
    bool UpgradeEquipment(int64_t dbKey, UpgradeEquipmentErrorType& errorType);

    /// The gold of one step for each chosen piece still below the target: one at it is not tried again.
    int GetTotalUpgradeCost() const;
    int GetSelectedEquipemntCount() const;
    bool IsSelectedEquipment(const UserEquipmentInfo* info) const;
    bool IsIncludeMythGradeEquipment(bool onlySelectedEquipment) const;
    bool CheckIsUpgrading() const;
    bool IsSelectMode() const;
    bool IsFilterViewOpened() const;
    bool IsUpgrading() const { return isUpgrading; }

    static bool IsAutoEnchantMode();
    static bool IsUpgradeSafeOnceMode();
    static void SetAutoEnchantMove(bool isOn);
    static void SetUpgradeSafeOnceMode(bool isOn);

    void OnSelectBtnClick();
    void OnRegisterBtnClick();
    void OnAutoEnchantBtnClick();
    void OnUpgradeSafeOnceBtnClick();
    void OnShowFilterViewBtnClick();
    void OnCollectionBtnClick();
    void OnExchangeBtnClick();
    void OnBackBtnClick() override;
    void OnStartAutoUpgradingTextAnimation();

    int TargetUpgrade() const { return targetUpgradeValue; }
    const std::vector<int64_t>& SortedEquipmentList() const { return sortedEquipmentList; }
    const std::vector<int64_t>& SelectedEquipments() const { return selectedEquipments; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;

private:
    /// What one run keeps between its passes.
    struct Run {
        int maxSaveDelayCount = 20;
        int increaseCount = 0;
        int saveDelayCount = 1;
        std::array<int, GameVariables::MaxEquipmentUpgrade + 1> upgradeResultArr{};
    };
    /// What one pass found.
    struct Pass {
        std::vector<int64_t> successSet;
        std::vector<int> results;
        bool enoughGold = true;
        bool enoughEnchantStone = true;
        bool enoughMaterial = false;
        Decimal totalMystericPowderCount;
        bool hasHighGrade = false;
    };

    /// The candidates, the chosen pieces that are still held and the displays; the target, the choice and the
    /// list's place stay. A pass in flight draws its own slots.
    void Redraw() override;
    /// The chosen pieces below the target, which a pass tries and pays for.
    std::vector<const UserEquipmentInfo*> SelectedBelowTarget() const;
    Routine UpgradeRoutine();
    /// False when the run ends before the pass.
    bool CheckPass(int tryCount);
    void TryPass(Run& run, Pass& pass);
    void SavePass(Run& run, const Pass& pass);
    void ShowPass(const Pass& pass);
    void ClosePass(const Run& run);
    void OpenPass(Pass& pass);
    void SetButtonsReacting(bool isReacting);
    void UpdateEquipmentSlotList(bool resetPositions);
    void ShowSlot(size_t index);
    void ShowDisplays();
    void ShowUpgradeLook();
    void StartRun();
    void OnUpdateItem(int index, UIEquipmentSlot& slot);
    int OnGetItemCount() const;
    bool IsReachableBelowTarget(int upgrade) const;

    std::vector<Ref<UIEquipmentSlot>> EquipmentSlotList;
    Ref<UIReuseScrollView> EquipmentListView;
    Ref<Node> EmptyListText;
    Ref<Text> RemainMaterialText;
    Ref<Node> SlotListViewportObj;
    Ref<Node> AutoUpgradingObj;
    Ref<Text> AutoUpgradingText;
    Ref<TweenBase> AutoUpgradingTextTweener;
    Ref<UIAnimationInOrder> AutoUpgradingTextAnimation;
    Ref<UIBulkEnchantTargetChooser> SelectViewObj;
    Ref<UIButton> SelectGradeBtn;
    Ref<UIButton> RegisterBtn;
    Ref<UIButton> UpgradeBtn;
    Ref<Node> AutoEnchantObj;
    Ref<Node> UpgradeSafeOnceObj;
    Ref<UIBulkEnchantFilterView> FilterViewObj;
    Ref<Node> ItemCountObj;
    Ref<Text> ItemCountText;
    Ref<Image> CostImage;
    Ref<Text> CostText;

    int64_t StartItemId = 0;
    int targetUpgradeValue = DEFAULT_TARGET;
    ItemType itemType = ItemType::WEAPON;
    /// By the piece's key, which stays sound when a piece is destroyed: 0 is an empty slot.
    std::vector<int64_t> selectedEquipments;
    std::vector<int64_t> sortedEquipmentList;
    bool isUpgrading = false;
    bool reserveStopUpgrading = false;
    RoutineSlot upgradeRoutine;
    std::vector<Vector3> slotOriginalPosList;
    int tryCount = 0;
};

}  // namespace ember
