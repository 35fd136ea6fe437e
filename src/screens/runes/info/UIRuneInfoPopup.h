#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "player/records/RuneRecords.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "tables/types/RuneType.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UIEquipmentInfoPopupStatSlot;
class UIReuseScrollView;
class UIRuneSlot;
class UITabButton;

/// The details of one rune the player holds: its name, card and stats, and where it is upgraded (one try at a
/// time, or tries in a row up to +10 or +30), locked and worn. When every place of its kind is taken, a
/// picker of the worn runes chooses which one it replaces. Arrows step through the list that it was opened
/// from.
class UIRuneInfoPopup : public UIManagedPanel {
public:
    enum class TabType {
        DEFAULT = 0,
        INHERIT = 1,
    };

    /// Where the automatic-upgrade choice is kept on the device.
    static constexpr const char* AutoUpgradeSaveKey = "UIRuneInfoPopup_Auto_Upgrade";

    void SetUI(int64_t dbKey);
    void SetUI(int64_t dbKey, int index, std::vector<UserRuneInfo> list);

    void RefreshUI();

    void OnTabBtnClick(int index);
    void OnClickLeft(int index);
    void OnClickRight(int index);

    void OnUpgradeBtnClick();
    bool UpgradeRune();
    bool CheckShowUpgradeConfirmPopup() const;
    void UpdateUpgradeConfirmValue();

    void OnAutoUpgradeBtnClick();
    static void SetAutoUpgradeOption(bool active);
    static bool IsAutoUpgradeMode();
    void StopAutoUpgrade();
    bool IsAutoUpgrading() const;

    void OnEquipBtnClick();
    void ShowSelectRuneObj(bool show, RuneType type);
    void OnSelectReplaceRuneSlot(UIRuneSlot& card);

    void OnLockBtnClick();
    void OnRuneStatInfoPopupBtnClick();

    // Inheritance
    void OnInheritBtnClick();
    /// What the confirmation buys: the animation, then the inheritance.
    void InheritRuneOption();
    void OnMaterialSlotClick(UIRuneSlot& card);
    void OnSelectMaterialRune(int64_t materialKey);
    void OnRemoveInheritOptionBtnClick();
    int64_t MaterialDBKey() const { return materialDBKey; }

    int64_t DBKey() const { return dbKey; }
    const UserRuneInfo& CurRuneInfo() const { return curRuneInfo; }
    int NextUpgradeConfirmValue() const { return nextUpgradeConfirmValue; }
    const std::vector<StatData>& SortedStatList() const { return sortedStatList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    void OnBackBtnClick() override;
    /// The rune as it now is, keeping the tab, the ring picker and the stats' place: the fight behind the
    /// popup drops what the upgrade costs, and a preset may wear the rune.
    void Redraw() override;

private:
    void Init();
    /// Both forms of `SetUI` end here: a fresh start for the rune of that key.
    void ShowRune(int64_t newDBKey);
    void ShowArrows(bool shown);
    /// The nearest place of the browse list past `index`, one `step` at a time, whose rune is still held.
    std::optional<int> HeldNeighbour(int index, int step) const;
    void AfterTabBtnClick(TabType type);

    /// Draws the rune as it now is; `reset` takes its stats back to the top.
    void Draw(bool reset);
    void UpdateCommonUI(bool reset);
    void UpdateDefaultUI();
    void UpdateInheritUI();
    void ShowInheritCosts();
    void ShowInheritStatus(CanInheritRuneOptionErrorType optionError,
                           CanUseInheritRuneMaterialErrorType materialError);
    void OfferLimitBreak();
    void ConfirmInheritance();
    Routine InheritRuneOptionRoutine();
    void ApplyInheritance();
    void ShowUpgradeCost();
    void ShowUpgradeAffordable();

    void OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row);
    int OnGetStatCount() const { return static_cast<int>(sortedStatList.size()); }

    void ConfirmAndUpgrade();
    void StartAutoUpgrade(int targetUpgrade);
    Routine UpgradeRoutine(StatType resultType, int diffLevel);
    Routine AutoUpgradeRoutine(int targetUpgrade);
    void HighlightStatRow(StatType resultType, int diffLevel);
    Routine ShakeRuneSlot();

    void EquipIntoEmptyPlace(RuneType kind);
    void AfterEquip();
    void UploadRunes(int chance) const;

    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;
    Ref<Button> _buttonLeft;
    Ref<Button> _buttonRight;
    Ref<Node> DefaultPage;
    Ref<Node> InheritPage;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> tabRow;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatListView;
    Ref<UIButton> LockBtn;
    Ref<Image> LockIconImage;
    Ref<UIRuneSlot> RuneSlot;
    Ref<Node> runeSlotRt;
    Vector3 runeSlotOriginalPos;
    Ref<Node> SelectRuneObj;
    std::vector<Ref<UIRuneSlot>> SelectRuneSlotList;
    Ref<Text> EquipBtnText;
    Ref<Image> UpgradeCostImage;
    Ref<Text> UpgradeCost;
    Ref<UIButton> UpgradeBtn;
    Ref<UIButton> StopUpgradeBtn;
    Ref<Node> AutoUpgradeObj;
    Ref<Text> UpgradeSuccessChanceText;
    Ref<UIRuneSlot> InheritRuneSlot;
    Ref<UIRuneSlot> MaterialRuneSlot;
    Ref<Node> EmptyMaterialEffectObj;
    Ref<Text> InheritMaterialTitleText;
    Ref<Image> InheritCostImage;
    Ref<Text> InheritCostText;
    Ref<Image> RightInheritCostImage;
    Ref<Text> RightInheritCostText;
    Ref<Node> GoLeftPrice;
    Ref<Node> GoRightPrice;
    Ref<UIButton> InheritBtn;
    Ref<UIButton> RemoveInheritBtn;

    std::vector<StatData> sortedStatList;
    RoutineSlot upgradeRoutine;
    RoutineSlot autoUpgradeRoutine;
    RoutineSlot inheritRuneOptionRoutine;
    TabType curTabType = TabType::DEFAULT;
    bool doUpgrade = false;
    bool hasEnoughGold = false;
    int nextUpgradeConfirmValue = 0;
    UserRuneInfo curRuneInfo;
    int64_t dbKey = 0;
    int64_t materialDBKey = 0;
    int _currentIndex = 0;
    bool _isInitialized = false;
    std::vector<UserRuneInfo> sortedRuneList;
};

}  // namespace ember
