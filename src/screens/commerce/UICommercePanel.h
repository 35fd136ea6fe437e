#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"
#include "player/models/commerce/CommerceCaches.h"
#include "tables/shared/CommerceRows.h"
#include "ui/controls/PageController.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class TextInput;
class Text;
class UITabButton;
class ViewCommerceBigCategorySlot;
class ViewCommerceHistoryProductSlot;
class ViewCommerceProductSlot;
class ViewCommerceSaleProductSlot;

namespace Player {
class OrbCache;
}

/// The players' market: the search of what others sell, the player's own sales and the finished trades.
/// Its state lives in the trading model; the panel draws it and runs the model's calls.
class UICommercePanel : public UIManagedPanel {
public:
    enum class TabType {
        Search = 0,
        Sale = 1,
        History = 2
    };
    /// One row per currency of the category, or the listings of one orb type or one currency.
    enum class DepthType {
        List = 0,
        Detail = 1
    };

    static constexpr int PAGE_SIZE = 10;

    void Open();
    /// The sales of orbs of that kind and grade, with that set (-1 for any) and enchant level.
    void OpenSearchOrb(const Player::OrbCache& orb, int setId, int enchantLevel,
                       vantel::ObjectType objectType);
    void OnTabBtnClick(int index);
    void RefreshSearchUI();
    /// The search's page, from 0, for its next query; nothing is asked.
    void SetPage(int page);
    void UpdateView(int page);
    void ChangePriceOrder(bool isSingle);
    /// Redraws the search's rows from the model's last search.
    void InitSearchProduct();

    void InitRegisterProduct();
    void RefreshSaleUI();
    void InitHistoryProduct();
    void RefreshHistoryUI();
    void RefreshPrivateSellTrade();

    TabType CurrentTab() const { return _curTabType; }
    DepthType CurrentDepth() const { return _curDepthType; }
    const std::string& PriceOrder() const { return _priceOrder; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The tab's counters and the own sales and trades as the model holds them. The search's rows are
    /// those of the panel's own query, so they, the category, the page and a typed code stay.
    void Redraw() override;

private:
    /// What the player chose of the search; it takes effect once its answer is heard.
    struct SearchChoice {
        DepthType depth = DepthType::List;
        int bigIndex = 0;
        int middleIndex = 0;
        int currencyId = -1;
        std::string priceOrder;
        int page = 0;
        bool isPriceDescending = false;
        bool isSinglePriceDescending = false;
        std::vector<int> orbSetIds;
        std::vector<int> orbTypes;
        std::vector<int> rarities;
        std::vector<int> enchantableCounts;
        std::vector<int> enchantLevels;
        int minEnchantLevel = 0;
        int maxEnchantLevel = 0;

        bool operator==(const SearchChoice&) const = default;
    };
    /// The open tab and the search as they stand when a list is asked for.
    struct Choice {
        TabType tab = TabType::Search;
        SearchChoice search;

        bool operator==(const Choice&) const = default;
    };

    void Init();
    void BindButtons();
    void SetUI();
    void ShowStoreButton();
    void RefreshUI();
    void ShowTab(TabType tab);
    void DrawOrderLabels();
    Choice CurrentChoice() const;
    /// Whether the list asked for under `asked` was heard for the tab `serves`; a refusal says so and puts
    /// back the choice in view.
    bool Hear(const vantel::ResponseGetCommerceProductList& res, const Choice& asked, TabType serves);
    void PutBack(TabType tab, const std::optional<SearchChoice>& search);
    void OnClickPriceOrder();
    void OnClickSinglePriceOrder();
    void OnClickBeforeList();

    // The search tab.
    void SetCategory();
    void DrawCategoryTree();
    void ShowMiddleCategories(ViewCommerceBigCategorySlot& bigSlot,
                              const Player::CommerceBigCategoryCache& big);
    void SelectMiddleCategory(const Player::CommerceMiddleCategoryCache& middle);
    void OnClickBigCategory(int index);
    void OnClickMiddleCategory(int index);
    void OnChange();
    Task<> QueryCurrencyList();
    Task<> QueryOrbDetail();
    Task<> QueryCurrencyDetail();
    void OnProductListAnswer(const vantel::ResponseGetCommerceProductList& res, const Choice& asked,
                             bool isDetail);
    /// The column headers, buttons and name over the rows, for the view chosen.
    void DrawSearchFrame();
    void DrawPager(int totalCount);
    /// Neither rows nor the text that none are on sale: what is shown when nothing was heard.
    void HideSearchRows();
    void DrawRows(const Player::CommerceProductList& products, bool fromCode);
    ViewCommerceProductSlot& SearchRow(size_t index);
    void DrawListRow(ViewCommerceProductSlot& row, std::shared_ptr<Player::CommerceProductCache> product);
    void DrawCurrencyDetailRow(ViewCommerceProductSlot& row,
                               std::shared_ptr<Player::CommerceProductCache> product);
    void DrawOrbDetailRow(ViewCommerceProductSlot& row,
                          std::shared_ptr<Player::CommerceProductCache> product);
    void RefreshPrivateBuyTrade();
    void DrawPrivateBuyCounters();
    Task<> SearchSecretItemByCode(std::string code);
    void HideSearchFrame();
    void StartCountdown(TimeSpan timeLeft, Ref<Text> text);
    Routine IeUpdateTimeText(TimeSpan timeLeft, Ref<Text> text);
    /// The open tab asks the server again at the first such moment that is still to come: the day's private
    /// trades count afresh, or a product is released or ends its sale.
    void ReloadAt(DateTime when);
    Routine ReloadOpenTabAt(DateTime when);

    // The sale and history tabs.
    Task<> LoadSaleTab();
    void DrawSaleList();
    void ReloadSaleTabAt(DateTime when);
    void DrawSaleRow(ViewCommerceSaleProductSlot& row, std::shared_ptr<Player::CommerceProductCache> product,
                     DateTime now);
    void OnClickCancel(std::shared_ptr<Player::CommerceProductCache> product);
    void OnClickRetrieve(std::shared_ptr<Player::CommerceProductCache> product);
    Task<> CancelRegister(std::shared_ptr<Player::CommerceProductCache> product);
    Task<> SettleProduct(std::shared_ptr<Player::CommerceProductCache> product);
    Task<> LoadHistoryTab();
    void DrawHistoryList();
    /// The layout's rows come first; a longer history grows more, as the server sends more trades than they.
    ViewCommerceHistoryProductSlot& HistoryRow(size_t index);
    void DrawHistoryRow(ViewCommerceHistoryProductSlot& row, const Player::CommerceProductCache& product,
                        DateTime now);

    TabType _curTabType = TabType::Search;
    DepthType _curDepthType = DepthType::List;
    int _page = 0;
    int _size = PAGE_SIZE;
    std::unique_ptr<PageController> _pageController;
    int _currentBigCategoryIndex = 0;
    int _currentMiddleCategoryIndex = 0;
    std::vector<int> _sortedCommerceIdList;
    std::optional<Player::CommerceMiddleCategoryCache> _selectMiddleCategoryCache;
    int _selectCurrencyId = -1;
    /// The listings found by a code while they are in view; the next search's answer replaces them.
    std::optional<Player::CommerceProductList> _codeResults;
    /// The tab and the search whose answers are in view, for this opening: a refusal puts them back. The
    /// model keeps the search before on a refusal, so the rows are drawn only for a search heard.
    TabType _heardTab = TabType::Search;
    std::optional<SearchChoice> _heardSearch;
    int _heardTotalCount = 0;
    std::string _priceOrder = "ASC_EACH";
    RoutineSlot _leftTimeCor;
    RoutineSlot _reloadCor;
    std::optional<DateTime> _reloadAt;
    bool isInitialized = false;
    /// Whether the own sales and the trades were ever answered; a refusal keeps what was heard before.
    bool _salesHeard = false;
    bool _historyHeard = false;

    std::vector<Ref<UITabButton>> _tabBtns;
    Ref<Node> _goSearchPage;
    Ref<Node> _goRegistPage;
    Ref<Node> _goHistoryPage;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonStore;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonSearchOption;
    Ref<Button> _buttonPriceOrder;
    Ref<Text> _textPriceOrder;
    Ref<Button> _buttonSinglePriceOrder;
    Ref<Text> _textSinglePriceOrder;
    Ref<Button> _buttonInventory;
    Ref<Button> _buttonBeforeList;
    Ref<Node> _bigCategoryContainer;
    TemplateRef _bigCategoryTemplate;
    TemplateRef _middleCategoryTemplate;
    std::vector<Ref<ViewCommerceBigCategorySlot>> _bigCategorySlots;
    Ref<Node> _searchProductContainer;
    TemplateRef _searchProductTemplate;
    std::vector<Ref<ViewCommerceProductSlot>> _viewCommerceSearchProductLists;
    Ref<Node> _headerMinPrice;
    Ref<Node> _headerSinglePrice;
    Ref<Node> _headerExchangeableCount;
    Ref<Node> _headerSaleInfo;
    Ref<Node> _headerPrice;
    Ref<Text> _textItemName;
    Ref<Node> _goSearchEmpty;
    Ref<Node> _searchPageSecretRect;
    Ref<Text> _searchPageSecretTradeCnt;
    Ref<Text> _searchPageSecretTradeInitTime;
    Ref<Node> _goSearchByCode;
    Ref<TextInput> _searchSecretItemByCode;
    Ref<Button> _buttonSearchSecretItem;
    Ref<ViewPage> _viewPage;

    std::vector<Ref<ViewCommerceSaleProductSlot>> _viewCommerceSaleProductLists;
    Ref<Text> _textProductCount;
    Ref<Node> _goRegisterNoneText;
    Ref<Node> _registPageSecretRect;
    Ref<Text> _registPageSecretTradeCnt;
    Ref<Text> _registPageSecretTradeInitTime;
    std::vector<Ref<ViewCommerceHistoryProductSlot>> _viewCommerceHistoryProductLists;
    Ref<Node> _goHistoryNoneText;
};

}  // namespace ember
