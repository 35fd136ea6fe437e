#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIFoodSlot;
class UIItemSlot;
class UIReuseScrollView;
class UITabButton;
struct FoodCooks;

/// One group of foods: its cards in their order, a mark on each that can be cooked now, and a lock until the
/// group before it yields the two foods that open it.
class UIFoodInfoPanelSlot : public Component {
public:
    using CardClick = std::function<void(UIFoodSlot&)>;

    void SetUI(int groupNo, CardClick onCardClick);
    /// Flashes the cards that a cook of that food used up.
    void ShowFx(int64_t cookedFoodId);

    void Bind(Bindings& b) override;

private:
    Ref<Node> LockObj;
    Ref<Text> LockText;
    std::vector<Ref<UIFoodSlot>> FoodSlotList;
    std::vector<Ref<Node>> NodeObjList;
    Ref<Node> GlowImageObj;
    int groupNo = 0;
};

/// One finished dish that the player holds, with what selling all of it pays.
class UIFoodInfoPanelSellFoodSlot : public Component {
public:
    using OnClick = std::function<void(UIFoodInfoPanelSellFoodSlot&)>;

    void SetUI(int64_t foodId, OnClick onClick);
    void OnSlotClick();

    int64_t Id = 0;

    void Bind(Bindings& b) override;

private:
    Ref<UIFoodSlot> Slot;
    Ref<Text> NameText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    OnClick onSlotClick;
};

/// What cooking everything that can be cooked would cost, before the player agrees to it.
class UICookAllPopup : public UIManagedPanel {
public:
    void SetUI(const OrderedMap<int64_t, Decimal>& costs, std::function<void()> action);
    void OnRunCookBtnClick();

    void Bind(Bindings& b) override;

protected:
    /// What the whole run would cost now: gold or foods that came since make it cook more, or less.
    void Redraw() override;

private:
    void ShowCosts(const OrderedMap<int64_t, Decimal>& costs);

    std::vector<Ref<UIItemSlot>> costSlot;
    Ref<UIButton> runCookBtn;
    Ref<UIButton> closeBtn;
    std::function<void()> callBack;
};

/// The kitchen. Cooking a food uses it up, with a cost, raises its level and gives the next food of its
/// group; the seventh, the finished dish, is sold. Every food ever owned keeps its level and its two stats.
/// The first tab cooks, one food or all that can be; the second sells the dishes.
class UIFoodInfoPanel : public UIManagedPanel {
public:
    enum class TabType {
        INFO = 0,
        SELL = 1,
    };

    void SetUI();
    void RefreshUI(bool reset);

    void OnTabBtnClick(int index);
    void OnFoodSlotClick(UIFoodSlot& card);
    void OnCookingBtnClick();
    void OnCookingAllBtnClick();
    void OnSellBtnClick(UIFoodInfoPanelSellFoodSlot& row);
    void OnReceiveAllBtnClick();
    void OnTotalStatBtnClick();
    void ShowItemInfoPopup(UIItemSlot& slot);

    TabType CurTabType = TabType::INFO;
    int64_t SelectedFoodId() const { return curSelectedFoodId; }
    const std::vector<int>& SortedGroupIdList() const { return sortedGroupIdList; }
    const std::vector<int64_t>& SortedSellFoodList() const { return sortedSellFoodList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The tab's page from the foods and items held now: the chosen food's stats and costs, the groups or
    /// the dishes, and the boxes; the tab, the food and the lists' place stay.
    void Redraw() override { RefreshUI(false); }

private:
    void SortGroups();
    void SetTab(TabType tab);
    void RefreshInfo(bool reset);
    void RefreshSell(bool reset);
    void ShowFoodBoxes();
    void ShowFoodSlotFx(int64_t cookedFoodId);
    void RunCreateAllCook();
    /// Shows what a cook-all cooked, once the backend has answered for every price.
    void ShowCooked(const std::vector<FoodCooks>& cooked);
    /// Sells the whole held count of one dish; false, with nothing changed, when refused.
    bool SellWhole(int64_t foodId, bool showRefusal, std::map<int64_t, Decimal>& earnings,
                   std::vector<int64_t>& earningOrder);
    void ShowEarnings(const std::map<int64_t, Decimal>& earnings, const std::vector<int64_t>& earningOrder);
    void OnUpdateGroup(int index, UIFoodInfoPanelSlot& row);
    int OnGetGroupCount() const { return static_cast<int>(sortedGroupIdList.size()); }
    void OnUpdateSellRow(int index, UIFoodInfoPanelSellFoodSlot& row);
    int OnGetSellCount() const { return static_cast<int>(sortedSellFoodList.size()); }

    Ref<Node> InfoPageObj;
    Ref<Node> SellPageObj;
    Ref<UIFoodSlot> FoodSlot;
    Ref<Text> NameText;
    Ref<Text> StatText1;
    Ref<Text> StatText2;
    Ref<Node> LockStatObj1;
    Ref<Node> LockStatObj2;
    std::vector<Ref<UIItemSlot>> ItemSlotList;
    std::vector<Ref<Node>> ItemReddotList;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> CookingBtn;
    Ref<UIButton> CookingAllBtn;
    Ref<UIReuseScrollView> SlotListView;
    Ref<UIReuseScrollView> SellSlotListView;
    Ref<UIButton> ReceiveSelledItemAllBtn;
    Ref<Node> EmptyFoodObj;

    int64_t curSelectedFoodId = 0;
    std::vector<int> sortedGroupIdList;
    std::vector<int64_t> sortedSellFoodList;
};

}  // namespace ember
