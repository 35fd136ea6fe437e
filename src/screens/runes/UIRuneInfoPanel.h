#pragma once

#include <vector>

#include "player/records/RuneRecords.h"
#include "tables/types/RuneType.h"
#include "tables/values/SummonData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class UIButton;
class UIGachaSlotSummonButton;
class UIReuseScrollView;
class UIRuneInfoPanelComposePage;
class UIRuneSlot;
class Text;
class UITabButton;

/// The rune window: the seven places where runes are worn, the runes of one kind, the rune summon, and the
/// buttons that compose every rune of the lower grades and wear the strongest.
class UIRuneInfoPanel : public UIManagedPanel {
public:
    static constexpr int MAX_AUTO_EQUIP_CNT = 200;

    void OnTabBtnClick(int index);
    /// The store and the summon popup call this right after they open the window.
    void OnComposeAllBtnClick();
    void OnClickAutoEquip();
    void OnClickNonSlotCheckBox();
    void OnBulkUpgradeBtnClick();
    void OnRuneCollectionBtnClick();
    void OnComposeBtnClick();

    void RefreshUI(bool reset);
    const std::vector<UserRuneInfo>& SortedRuneList() const { return sortedRuneList; }
    Ref<Node> autoEquipBtn;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    void OnBackBtnClick() override;
    /// The worn runes, the tab's list, the summon's price and the lock of upgrading all; the tab, the page
    /// and the list's place stay, and the composition page keeps the runes chosen on it.
    void Redraw() override;

private:
    void ShowUpgradeAllLock();
    static void ShowTopBar();
    static void HideTopBar();
    void AfterTabBtnClick(RuneType type);
    void RefreshEquippedRunes();
    void RefreshListView(bool reset);
    void OnUpdateItem(int index, UIRuneSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedRuneList.size()); }
    void OnRuneSlotClick(UIRuneSlot& slot);
    void OnEquippedRuneSlotClick(UIRuneSlot& slot);

    void SetComposeMode(bool active);
    void SetGachaUI();
    void OnSummon(int costId, int costValue, int summonAmount);
    void OnSummonProcess(int costId, int costValue, int summonAmount);

    Routine AutoComposeRoutine(int targetGrade);
    bool ComposeRunes(int grade, std::vector<SummonData>& resultDataList, bool needSave);

    void AutoEquip();
    void AutoEquip(RuneType runeType, const std::vector<UserRuneInfo>& runeList);
    void SetOnlyEmptySlotCheck(bool active);

    Ref<UIRuneInfoPanelComposePage> ComposePage;
    Ref<Node> DefaultPage;
    std::vector<Ref<UIRuneSlot>> EquippedSlotList;
    Ref<UIReuseScrollView> RuneListView;
    Ref<Text> EmptyRuneListText;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> ComposeBtn;
    Ref<Node> CollectionBtn;
    Ref<UIButton> ComposeAllBtn;
    Ref<UIButton> UpgradeAllBtn;
    Ref<UIGachaSlotSummonButton> _gachaSummonBtn;
    Ref<Image> checkBox;

    bool isComposeMode = false;
    bool isNonSlot = false;
    RuneType curTabType = RuneType::EAR_RING;
    std::vector<UserRuneInfo> sortedRuneList;
    RoutineSlot autoComposeRoutine;
};

}  // namespace ember
