#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "sdk/cloud/time_deal/TimeDealRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class ScrollView;
class UIReddot;
class UIReuseScrollView;
class UITimedealProductSlot;
class UITimedealTabSlot;

/// The time deals that the backend sells now, fetched at each opening and grouped in tabs by their tab
/// names. The backend takes the price and mails the goods; the popup pays on the device what it sold.
class UITimedealPopup : public UIManagedPanel {
public:
    /// One tab: its key is the hash of its name, and the hash of its product ids tells a changed tab.
    struct TabDto {
        int id = 0;
        int index = 0;
        std::string name;
        int checkedIdHash = 1;
        bool needRedDot = true;
    };
    using Product = vantel::TimeDealProductDto;
    using ProductList = std::shared_ptr<std::vector<std::shared_ptr<Product>>>;

    /// Fetches the deals and shows them, on the first tab unless `keptTab` is still there. A refusal says so;
    /// the opening's own then closes the popup, which has nothing to show.
    Task<> Init(std::optional<int> keptTab = std::nullopt);
    void OnUpdateTabId(int tabId);
    void SortingTimeDealProduct();
    void OnUpdateTimeDealSlot(int index, UITimedealProductSlot& slot);
    int OnGetTimeDealCount() const;
    void OnClickClose();
    void OnClickMail();
    void OnClickRetry();
    /// None when the payment failed before the server was asked.
    Task<std::optional<vantel::ResponsePurchaseTimeDealProduct>> AsyncPurchaseTimeDealProduct(
        std::shared_ptr<Product> targetDto, int amount);

    int CurrentTabId() const { return currentTabId; }
    const OrderedMap<int, TabDto>& TabDtoDic() const { return tabDtoDic; }
    const std::vector<Ref<UITimedealTabSlot>>& TabSlots() const { return tabSlots; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// A popup above, as the gem store, took the status bar away with it.
    void OnMaximize() override;
    /// The chosen tab's deals, with what is left of them and whether they can be paid now, once they are
    /// fetched; the tab and the list's place stay.
    void Redraw() override;

private:
    struct CardState {
        bool soldOut = false;
        bool belowLevel = false;
    };

    void OnNewDay();
    void ShowLoading();
    /// Lit while mail waits, as the mailbox's own red dot is.
    void ShowMailDot();
    void ShowLoadFailed();
    void GroupProducts();
    void BuildTabs();
    void ShowTab(const TabDto& tab, UITimedealTabSlot& slot);
    ProductList CurrentProducts() const;
    void OnClickProduct(std::shared_ptr<Product> product, CardState state);

    std::vector<std::shared_ptr<Product>> _cachedTimeDealProductDtos;
    OrderedMap<int, ProductList> TimeDealProductDtoByGroupIdDic;
    OrderedMap<int, TabDto> tabDtoDic;
    std::optional<OrderedMap<int, TabDto>> LastTabDtoDic;
    int currentTabId = 0;
    bool followsDays = false;
    CancellationSource loading;
    std::vector<Ref<UITimedealTabSlot>> tabSlots;
    std::vector<int64_t> topBarCostIdList;

    Ref<Node> _buttonClose;
    Ref<Node> _buttonRetry;
    Ref<UIReddot> _mailRedDot;
    Ref<Node> _goLoading;
    Ref<Node> _goWrap;
    Ref<Node> _goTabWrap;
    Ref<Node> _goEmptyGuide;
    Ref<ScrollView> _scrollRectTab;
    TemplateRef _tabSlotTemplate;
    Ref<UIReuseScrollView> _redgemProductSlotsScrollView;
};

}  // namespace ember
