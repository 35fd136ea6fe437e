#pragma once

#include <vector>

#include "engine/base/Decimal.h"
#include "screens/hud/IViewBase.h"

namespace ember {

class Text;
class UIButton;
class UIDollSlot;
class UIDollViewBossDollSlot;
class UIEquipmentSlot;
class UIScrollViewStretch;
class UIReuseScrollView;
class UITabButton;
struct DollInfoData;
struct DropItemEventData;

/// The doll tab of the main screen: the chain of dolls, in which five copies make one of the next, the one
/// summoned as the fighter's companion, and the buttons that compose every full set at once or summon the
/// strongest doll. The quest guide points at its compose-all button.
class UIDollView : public IViewBase {
public:
    enum class TabType {
        DEFAULT = 0,
        BOSS = 1,
    };

    void Show() override;
    void Hide() override;

    void OnTabBtnClick(int index);
    void SetTabType(TabType tab);
    void UpdateDefaultDollUI(bool reset);
    void UpdateBossDollUI(bool reset);
    void AfterDollUpgrade();

    Ref<UIButton> ComposeAllBtn;
    Ref<UIButton> autoEquipBtn;
    /// The boss doll cards, read by the tutorial.
    std::vector<Ref<UIDollViewBossDollSlot>> DollViewBossDollSlotList;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdateItem(int index, UIDollSlot& slot);
    /// The list of the tab shown, its prices and its buttons; the tab and the list's place stay.
    void Redraw() override;
    /// The compose-all button's look, from the price that the last refresh found.
    void ShowComposeAllAffordable();
    void OnDollSlotClick(UIDollSlot& slot);
    void OpenDollInfoPopup(UIDollSlot& slot);
    void OnComposeAllBtnClick();
    void ComposeDollAll();
    void OnClickAutoEquip();
    void OnDollCollectionBtnClick();
    void OnPhantomBtnClick();
    void OnRelationshipBtnClick();
    void OnAppearancePopupBtnClick();
    /// Shows the entries to the other doll screens that the game has.
    void ShowEntryButtons();
    void OpenBossDollInfo(UIDollViewBossDollSlot& slot);
    void AfterBossDollInfo();
    /// The equipment popup on a piece that a boss doll wears, browsing what that doll wears.
    void OpenBossDollEquipment(int cardIndex, const UIEquipmentSlot& pressed);

    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIReuseScrollView> DollListView;
    Ref<UIScrollViewStretch> BossDollListView;
    Ref<Node> PhantomBtnObj;
    Ref<Node> EntryButtons;
    Ref<Node> CollectionBtn;
    Ref<Node> RelationshipBtnObj;
    Ref<Node> AppearanceBtnObj;
    Ref<Node> DollButtons;
    Ref<Node> DefaultComposeBtnObj;
    Ref<Node> EmptyComposeBtnObj;
    Ref<Text> ComposeAllCostText;

    TabType curTabType = TabType::DEFAULT;
    std::vector<const DollInfoData*> sortedDollDataList;
    Decimal composeAllCost;
};

}  // namespace ember
