#pragma once

#include <vector>

#include "screens/hud/IViewBase.h"
#include "tables/types/ItemType.h"

namespace ember {

class Image;
class Text;
class TweenBase;
class UIButton;
class UIEquipmentSlot;
class UIItemSlot;
class UIItemViewManufacture;
class UIReddot;
class UIReuseScrollView;
class UITabButton;
struct DropItemEventData;
struct UserEquipmentInfo;
struct UserItemInfo;

/// The item tab of the main screen: the pieces the player wears, the owned equipment with a type filter, and
/// the stacks of materials and consumables. A tap opens the piece's or the item's popup, and auto-equip puts
/// on the best piece of every type. The screen shows and asks; the rules of the user state decide.
class UIItemView : public IViewBase {
public:
    enum class TabType {
        ITEM = 0,
        MANUFACTURE = 1
    };
    enum class ItemTabType {
        EQUIPMENT = 0,
        MATERIAL = 1,
        CONSUMABLE = 2
    };

    /// Goes back to the item page and its equipment list, with the last type filter.
    void Show() override;
    void Hide() override;

    void OnTabBtnClick(int index);
    void OnItemTabBtnClick(int index);
    /// `SPECIAL` shows every type.
    void OnEquipmentTabBtnClick(int itemType);
    void OnClickAutoEquip();
    void OnDisassembleBtnClick();
    void OnCraftAllBtnClick();
    void OnCollectionBtnClick();
    void OnEnchantBtnClick();
    void OnAutoUpgradeBtnClick();
    void OnSpecialEquipmentPanelBtnClick();
    void OnShowcaseBtnClick();
    void OnRuneInfoBtnClick();
    void OnClickNonSlotCheckBox();
    void RefreshView(bool reset);

    std::vector<UserItemInfo*> sortedItemList;
    std::vector<UserEquipmentInfo*> sortedEquipmentList;
    Ref<UIButton> autoEquipBtn;

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AfterTabClick(TabType type);
    void AfterItemTabClick(ItemTabType type);
    void SelectEquipmentTab(ItemType type);
    void RefreshListView(bool reset);
    void ShowPages(bool isEquipment);
    /// The count pulses when the list is opened afresh or the count changes, not at every redraw.
    void ShowEquipmentCount(bool reset);
    void MakeSortedDataList();
    void SortDataList();
    void RefreshUseEquipmentSlots();
    void RefreshItemTabReddot();
    void ItemNewReddotOff();
    void AutoEquip();

    void OnUpdateItemSlot(int index, UIItemSlot& slot);
    void OnUpdateEquipmentSlot(int index, UIEquipmentSlot& slot);
    void OnItemSlotClick(UIItemSlot& slot);
    void OnEquipmentSlotClick(UIEquipmentSlot& slot);
    void OnUseEquipmentSlotClick(UIEquipmentSlot& slot);
    void OpenEquipmentInfo(const UIEquipmentSlot& slot, std::vector<UserEquipmentInfo*> browsing,
                           int position);
    /// The list, the equipped slots and the tabs' marks; the tabs and the list's place stay.
    void Redraw() override;
    /// After a popup that the view opened has closed.
    void AfterPopup();
    /// The crafting popup browses this list no more once the piece's popup that it was handed for closes.
    void AfterEquipmentInfo();
    void OpenFixedBox(int64_t itemId);
    void AfterShowcase();

    Ref<Node> EquipmentPage;
    Ref<Node> ItemPage;
    Ref<Node> ManufacturePage;
    Ref<UIItemViewManufacture> ManufactureInfo;
    Ref<Node> ItemTabObj;
    Ref<Node> DisassembleBtnObj;
    Ref<Node> CraftAllBtnObj;
    Ref<Node> ShowcaseBtnObj;
    Ref<Node> BulkEnchantBtnObj;
    Ref<Node> SpecialEquipmentBtnObj;
    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<UITabButton>> ItemTypeTabBtnList;
    std::vector<Ref<UIReddot>> ReddotList;
    std::vector<Ref<UITabButton>> EquipmentTabBtnList;
    std::vector<Ref<Image>> EquipmentTabIconList;
    std::vector<Ref<UIEquipmentSlot>> EquipmentSlotList;
    Ref<UIReuseScrollView> EquipmentListView;
    Ref<UIReuseScrollView> ItemListView;
    Ref<Text> EmptyEquipmentText;
    Ref<Text> EmptyItemText;
    Ref<Node> EquipmentCountObj;
    Ref<Text> EquipmentCountText;
    std::vector<Ref<TweenBase>> EquipmentCountTweenList;
    Ref<Image> checkBox;

    TabType curTabType = TabType::ITEM;
    ItemTabType curItemTabType = ItemTabType::EQUIPMENT;
    /// What the crafting popup browsed before this view handed it its list.
    std::vector<int64_t> craftingListBefore;
    ItemType curEquipmentTabType = ItemType::SPECIAL;
    /// The piece count that the list showed last.
    size_t shownEquipmentCount = 0;
    bool isNonSlot = false;
};

}  // namespace ember
