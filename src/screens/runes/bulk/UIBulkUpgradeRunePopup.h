#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/OrderedSet.h"
#include "engine/scene/Routine.h"
#include "player/rules/runes/RuneRules.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIEquipmentInfoPopupStatSlot;
class UIReuseScrollView;
class UIRuneSlot;
class UITabButton;

/// Upgrades many runes of one grade towards +10, +20 or +30: four at a time in its places, one try each a
/// frame, gold paid for every try, until each reaches the target or nothing more can be tried.
class UIBulkUpgradeRunePopup : public UIManagedPanel {
public:
    static constexpr const char* GradeSaveKey = "Saved_BulkUpgradeRunePopup_Grade_Key";
    static constexpr const char* UpgradeSaveKey = "Saved_BulkUpgradeRunePopup_Upgrade_Key";
    static constexpr int PLACES = 4;

    void SetUI();
    void RefreshUI(bool reset);

    void OnFilterBtnClick();
    void OnGradeTabBtnClick(int grade);
    void OnUpgradeTabBtnClick(int upgrade);
    void OnStartBtnClick();
    void OnStopBtnClick();
    void OnClickSlot(UIRuneSlot& slot);
    void OnBackBtnClick() override;

    int TargetGradeValue() const;
    void SetTargetGradeValue(int grade);
    int TargetUpgradeValue() const;
    void SetTargetUpgradeValue(int upgrade);
    bool IsRunning() const { return autoUpgradeRoutine.IsRunning(); }

    // What the selection popup pages through and changes.
    const std::vector<int64_t>& SortedDBKeyList() const { return sortedDBKeyList; }
    bool IsSelected(int64_t dbKey) const { return selectedDBKeySet.Contains(dbKey); }
    void Select(int64_t dbKey);
    void Unselect(int64_t dbKey);
    const std::vector<int64_t>& SelectedDBKeyList() const { return selectedDBKeyList; }
    int TotalUpgradeCount() const { return totalUpgradeCount; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The runes that can go in, with their levels, while no run is on; the runes chosen stay chosen, one
    /// new to the list starts as the filter has it, and the list keeps its place. A run draws its own passes.
    void Redraw() override;

private:
    /// Tells the player and answers true while the upgrades run.
    bool RefusedWhileRunning() const;
    void MakeSortedRuneList();
    void OnUpdateSlot(int index, UIRuneSlot& slot);
    int OnGetSlotCount() const { return static_cast<int>(sortedDBKeyList.size()); }
    void ShowPlaces();
    void ClearPlaces();
    int64_t GetNextSelectRune() const;
    /// One try on every rune in its places.
    void RunPass();
    void FinishRune(size_t place, int64_t dbKey);
    void EndRun();
    void StopUpgrading();
    Routine AutoUpgradeRoutine();

    Ref<UIButton> _uiButtonFilter;
    std::vector<Ref<UIRuneSlot>> RuneSlotList;
    Ref<UIReuseScrollView> ListView;
    Ref<UIButton> StartBtn;
    Ref<UIButton> StopBtn;
    std::vector<Ref<UITabButton>> GradeTabList;
    std::vector<Ref<Image>> GradeTabIconImageList;
    std::vector<Ref<UITabButton>> UpgradeTabList;
    Ref<Text> UpgradeCountText;

    std::array<int64_t, PLACES> regiDBKeys{};
    OrderedSet<int64_t> regiDBKeySet;
    OrderedSet<int64_t> selectedDBKeySet;
    std::vector<int64_t> selectedDBKeyList;
    std::vector<int64_t> sortedDBKeyList;
    RoutineSlot autoUpgradeRoutine;
    int totalUpgradeCount = 0;
    int successCount = 0;
    int failCount = 0;
    /// Runes of this run that reached the target: they leave the selection, which is then no sign that
    /// nothing was chosen.
    int finishedCount = 0;
    bool isComplete = true;
    CanUpgradeRuneErrorType upgradeRuneErrorType = CanUpgradeRuneErrorType::NONE;
};

/// One rune of the bulk upgrade's list, with its stats, chosen or let go; arrows page through the list.
class UIBulkUpgradeRuneSelectionPopup : public UIManagedPanel {
public:
    void SetUI(int64_t dbKey, Ref<UIBulkUpgradeRunePopup> owner);
    void RefreshUI(bool reset);
    void OnSelectionBtnClick();
    void OnLeftBtnClick();
    void OnRightBtnClick();

    int64_t DBKey = 0;
    int Index = -1;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// The rune's level and stats, whether it is chosen and where it stands in the list; it stays on the same
    /// rune.
    void Redraw() override;

private:
    void OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row);
    int OnGetStatCount() const { return static_cast<int>(sortedStatList.size()); }

    Ref<UIRuneSlot> RuneSlot;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatListView;
    Ref<UIButton> SelectionBtn;
    Ref<Node> LeftBtnObj;
    Ref<Node> RightBtnObj;

    Ref<UIBulkUpgradeRunePopup> bulkPopup;
    std::vector<StatData> sortedStatList;
};

}  // namespace ember
