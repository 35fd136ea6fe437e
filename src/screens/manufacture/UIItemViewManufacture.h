#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/ItemType.h"

namespace ember {

class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;
class UIScrollViewStretch;

/// One recipe of the manufacture page: the result, its collection progress and a button that opens it.
class UIItemViewManufactureSlot : public Component {
public:
    using OnManufactureClick = std::function<void(int64_t)>;

    void SetUI(int64_t itemId, OnManufactureClick onManufactureClick);
    void OnManufactureBtnClick();
    void OnItemSlotClick(UIItemSlot& slot);

    int64_t ItemId = 0;
    Ref<UIButton> ManufactureBtn;

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> ItemSlot;
    Ref<Text> NameText;
    Ref<Text> CollectionCountText;
    OnManufactureClick onManufactureClick;
};

/// One tab of the manufacture page: an item type.
class UIItemViewManufactureTab : public Component {
public:
    void SetUI(ItemType newType, std::function<void(ItemType)> onClick);
    void DoClick(bool active);
    void OnTabClick();

    void Bind(Bindings& b) override;

private:
    Ref<UIButton> TargetBtn;
    ItemType type{};
    std::function<void(ItemType)> onTabClick;
};

/// The manufacture page of the item tab: the recipes of the game, a tab for each kind of result, those that
/// can be made now first. A recipe opens the popup that makes it; this page changes nothing but its red dot.
class UIItemViewManufacture : public Component {
public:
    /// Once, when the item tab is made.
    void Init();
    /// Each time the item tab shows the page; `reset` goes back to the first tab.
    void SetUI(bool reset);
    void RefreshUI(ItemType type, bool resetTab, bool resetItems);
    void RefreshUI();
    void OnTurnOffManufactureReddotClick();
    /// An item that dropped while the page is shown: a material of the current tab's recipes counts again.
    void OnDropItem(int64_t itemId);
    /// The tabs choose through their own buttons, so a tap by index changes nothing.
    void OnManufactureTabClick(int) {}

    /// The row of each result of the current tab, for the guides that point at one.
    std::map<int64_t, Ref<UIItemViewManufactureSlot>> manufactureSlotMap;

    void Bind(Bindings& b) override;

private:
    void RefreshManufactureUI(bool resetItems);
    void OnUpdateManufactureTab(int index, UIItemViewManufactureTab& tab);
    void OnTabClick(ItemType type);
    void ShowMenufacturePanel(int64_t itemId);
    /// The popup may have made or spent anything: sort and count again.
    void AfterPopup();
    int TabCount() const;
    bool IsMaterialOfCurrentTab(int64_t itemId) const;

    Ref<UIReuseScrollView> ManufactureTabListView;
    Ref<UIScrollViewStretch> ManufactureItemListView;
    Ref<Node> TurnOffReddotObj;

    std::map<ItemType, std::vector<int64_t>> cachedManufactureDataMap;
    ItemType curItemType{};
    std::vector<ItemType> manufactureTabList;
};

}  // namespace ember
