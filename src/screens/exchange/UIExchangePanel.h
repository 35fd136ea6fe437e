#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIEquipmentInfoPopupStatSlot;
class UIEquipmentSlot;
class UIReuseScrollView;
class UITabButton;
struct EquipmentStat;
struct UserEquipmentInfo;
struct UserExchangeItemInfo;

/// One sale at the exchange: the piece, its price and the time left, and the button that collects it or takes
/// it back.
class UIExchangePanelSlot : public Component {
public:
    void SetUI(const UserExchangeItemInfo* exchangeInfo, std::function<void()> onUpdateList);
    void OnConfirmBtnClick();

    /// The sale shown, looked up by its key: the list of sales changes under a slot.
    const UserExchangeItemInfo* ExchangeInfo() const;

    void Bind(Bindings& b) override;

private:
    void ShowTimeTexts();
    bool HasEnded() const;
    Routine Timer();

    Ref<Text> NameText;
    Ref<UIEquipmentSlot> EquipmentSlot;
    Ref<Text> PriceText;
    Ref<Text> RemainTimeText;
    Ref<UIButton> ConfirmBtn;
    std::function<void()> onUpdateList;
    RoutineSlot timerRoutine;
    int64_t exchangeDBKey = 0;
};

/// Where the player sells equipment of +5 and more for blue gems: the sales running, the pieces that can be
/// put up, and the finished sales to collect. It all runs on the player's own state.
class UIExchangePanel : public UIManagedPanel {
public:
    enum class TabType {
        SELL = 0,
        REGISTER = 1,
        SETTLEMENT = 2
    };
    enum class SortRegiItemType {
        GRADE_ASC,
        GRADE_DES,
        UPGRADE_ASC,
        UPGRADE_DES,
        SOCKET_ASC,
        SOCKET_DES
    };

    void SetUI();
    void OnTabBtnClick(int index);
    void RefreshUI();
    void OnReceiveAllBtnClick();
    void OnRegiAllBtnClick();
    /// Sells every piece that can be put up at its best crafted price, paying gold for the crafting.
    void OnHighValueSaleAllBtnClick();
    void OnSortRegiItemBtn();
    void OnClickReinforce();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The tab's listings or pieces, the counts and the buttons' looks as the state has them; the tab and the
    /// lists' places stay.
    void Redraw() override;

private:
    void OnCreate() override;
    void RefreshSellItemSlots();
    void RefreshEquipmentList(bool reset);
    void ShowRegisterCount();
    bool CanRegisterEquipmentAll(bool showNotice);
    void RegisterAll();
    void ShowTorchPassObjects(bool shown);
    void OnTorchPassPurchase(bool success);
    void OnUpdateExchangeSlot(int index, UIExchangePanelSlot& slot);
    void OnUpdateEquipmentSlot(int index, UIEquipmentSlot& slot);
    void OnSlotClick(UIEquipmentSlot& slot);
    /// The crafting popup browses this panel's list no more once the sale's popup that it was handed for
    /// closes.
    void AfterConfirm();

    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> SellPage;
    Ref<UIReuseScrollView> ExchangeItemListView;
    Ref<Text> SellEmptyText;
    Ref<Node> ReinforcebtnObj;
    Ref<Node> ClosebtnObj;
    Ref<Node> RootReceiveAllBtnObj;
    Ref<UIButton> ReceiveAllBtn;
    Ref<Node> RegisterPage;
    Ref<UIButton> RegiItemSortBtn;
    Ref<UIReuseScrollView> EquipmentListView;
    Ref<Text> EquipmentEmptyText;
    Ref<Node> RootRegiAllBtnObj;
    Ref<UIButton> RegiAllBtn;
    Ref<UIButton> HighRegiAllBtn;
    Ref<UIButton> HighAutoRegiAllBtn;
    Ref<UIButton> craftingSaleAllBtn;
    Ref<Text> CurRegiText;

    TabType curTabType = TabType::SELL;
    SortRegiItemType curRegiItemSortType = SortRegiItemType::GRADE_ASC;
    std::vector<UserEquipmentInfo*> sortedEquipmentList;
    /// What the crafting popup browsed before this panel handed it its list.
    std::vector<int64_t> craftingListBefore;
    std::vector<int64_t> sortedExchangeInfoList;
};

/// One piece with its stats and price, put up for sale from here.
class UIExchangeConfirmPopup : public UIManagedPanel {
public:
    void SetUI(int64_t dbKey, std::function<void()> onRegister);
    void OnConfirmBtnClick();
    /// Crafts the piece's options before it is put up; the price follows them.
    void OnCraftingBtnClick();
    /// Sells the piece at its best crafted price, paying gold for the crafting.
    void OnCraftingAutoBtnClick();

    void Bind(Bindings& b) override;

protected:
    /// The piece, its stats and its price, as crafting above it left them; the stats stay where they were
    /// scrolled to.
    void Redraw() override;

private:
    void OnCreate() override;
    /// False when the piece is no longer held.
    bool ShowPiece(bool reset);
    void OnUpdateStatSlot(int index, UIEquipmentInfoPopupStatSlot& slot);

    Ref<UIEquipmentSlot> EquipmentSlot;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatDescListView;
    Ref<Node> highValueSaleGroup;
    Ref<Node> confirmBtn;
    Ref<Image> PriceImage;
    Ref<Text> PriceText;
    Ref<Image> HighValueSalePriceImage;
    Ref<Text> HighValueSalePriceText;
    std::function<void()> onRegister;
    int64_t equipmentDBKey = 0;
    std::vector<EquipmentStat> sortedStatList;
};

}  // namespace ember
