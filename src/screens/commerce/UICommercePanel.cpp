/*
 * Runs the market panel: a search tab with a category tree, price orders, filters and pages, the
 * player's own sales, and the history. A choice is written to the fields and to Commerce's shared
 * filters, then OnChange sends the matching query. The answer goes through Hear, which records the
 * choice as heard or calls PutBack to restore the last one that was. DrawPager then leads to
 * UpdateView, which draws the rows or queries another page. Code search bypasses this path and
 * keeps its rows in _codeResults until a list query succeeds.
 */
#include "screens/commerce/UICommercePanel.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/orbs/OrbCache.h"
#include "player/models/shop/Shop.h"
#include "player/ports/StoreScreens.h"
#include "player/services/PassBuffServices.h"
#include "screens/commerce/CommerceGoods.h"
#include "screens/commerce/CommerceSlotViews.h"
#include "screens/commerce/UICommerceFilterPopup.h"
#include "screens/commerce/UICommerceInventoryPopup.h"
#include "screens/commerce/UICommercePurchasePopup.h"
#include "screens/commerce/ViewCommerceCategorySlots.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/shared/BuffType.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId STORE_TITLE_TEXT{12449};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{15622};
constexpr TextId PRICE_ORDER_TEXT{15537};
constexpr TextId SINGLE_PRICE_ORDER_TEXT{16095};
constexpr TextId VIP_ONLY_TEXT{15597};
constexpr TextId BECOME_VIP_TEXT{15607};
constexpr TextId MAINTENANCE_TEXT{15592};
constexpr TextId CODE_RESULT_TEXT{15539};
constexpr TextId SECRET_BUYS_LEFT_TEXT{22169};
constexpr TextId LOCKED_LISTING_TEXT{22185};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId CODE_NEEDED_TEXT{948217};
constexpr const char* ASCENDING_MARK = " ▼";
constexpr const char* DESCENDING_MARK = " ▲";
// The order words go into the product query as they stand; the two ending in EACH sort by the
// price of one piece, the others by the listing's whole price.
constexpr const char* ORDER_ASC = "ASC";
constexpr const char* ORDER_DESC = "DESC";
constexpr const char* ORDER_ASC_EACH = "ASC_EACH";
constexpr const char* ORDER_DESC_EACH = "DESC_EACH";
constexpr const char* MIN_PRICE_FORMAT = "{0:#,0.##}";
constexpr const char* SINGLE_PRICE_FORMAT = "{0:0.##}";
constexpr const char* COUNT_FORMAT = "{0:N0}";
constexpr const char* PAGE_FORMAT = "{0}";
constexpr int NO_CURRENCY = -1;
constexpr int NO_SET = 0;
// A buff value at or below this counts as no access, and so does the 0 that VipBuff gives while
// there is no user.
constexpr int OPEN_BUFF_MIN = 0;
constexpr float TICK_SECONDS = 1;

using Player::Commerce;
using Player::CommerceProductCache;

float VipBuff(vantel::BuffType type) {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Services().Of<PassBuffServices>().GetVipBuffValue(type) : 0;
}

std::string OrderLabel(TextId text, bool descending) {
    return Localization::Dev(text) + (descending ? DESCENDING_MARK : ASCENDING_MARK);
}

/// A listing whose password tries are used up.
bool IsLocked(const CommerceProductCache& product) {
    // A limit of 0 or less means that tries are not counted. With a limit of 5, 4 failures leave
    // one try and the listing stays open, while 5 leave none and lock it.
    const int limit = product.ValidationFailCountLimit();
    return limit > 0 && limit - product.ValidationFailCount() < 1;
}

void ClearFilters() {
    Commerce::UpdateOrbSetIdFilter({});
    Commerce::UpdateOrbTypeFilter({});
    Commerce::UpdateRarityFilter({});
    Commerce::UpdateEnchantableCountFilter({});
    Commerce::UpdateEnchantLevelFilter(Commerce::MIN_ENCHANT_LEVEL, Commerce::MAX_ENCHANT_LEVEL);
}

// Changes the flags alone: _priceOrder and the arrows on the buttons keep the earlier order until
// ChangePriceOrder runs.
void ClearDescendingFlags() {
    *Commerce::IsPriceDescendingOrder = false;
    *Commerce::IsSinglePriceDescendingOrder = false;
}

void OpenProduct(std::shared_ptr<CommerceProductCache> product) {
    UIManagedPanel::Get<UICommercePurchasePopup>()->Open(std::move(product));
}

}  // namespace

REGISTER_COMPONENT(UICommercePanel);

void UICommercePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_tabBtns", _tabBtns);
    b("_goSearchPage", _goSearchPage);
    b("_goRegistPage", _goRegistPage);
    b("_goHistoryPage", _goHistoryPage);
    b("_buttonClose", _buttonClose);
    b("_buttonStore", _buttonStore);
    b("_buttonHelp", _buttonHelp);
    b("_buttonSearchOption", _buttonSearchOption);
    b("_buttonPriceOrder", _buttonPriceOrder);
    b("_textPriceOrder", _textPriceOrder);
    b("_buttonSinglePriceOrder", _buttonSinglePriceOrder);
    b("_textSinglePriceOrder", _textSinglePriceOrder);
    b("_buttonInventory", _buttonInventory);
    b("_buttonBeforeList", _buttonBeforeList);
    b("_bigCategoryContainer", _bigCategoryContainer);
    b("_bigCategoryTemplate", _bigCategoryTemplate);
    b("_middleCategoryTemplate", _middleCategoryTemplate);
    b("_searchProductContainer", _searchProductContainer);
    b("_searchProductTemplate", _searchProductTemplate);
    b("_headerMinPrice", _headerMinPrice);
    b("_headerSinglePrice", _headerSinglePrice);
    b("_headerExchangeableCount", _headerExchangeableCount);
    b("_headerSaleInfo", _headerSaleInfo);
    b("_headerPrice", _headerPrice);
    b("_textItemName", _textItemName);
    b("_goSearchEmpty", _goSearchEmpty);
    b("_searchPageSecretRect", _searchPageSecretRect);
    b("_searchPageSecretTradeCnt", _searchPageSecretTradeCnt);
    b("_searchPageSecretTradeInitTime", _searchPageSecretTradeInitTime);
    b("_goSearchByCode", _goSearchByCode);
    b("_searchSecretItemByCode", _searchSecretItemByCode);
    b("_buttonSearchSecretItem", _buttonSearchSecretItem);
    b("_viewPage", _viewPage);
    b("_viewCommerceSaleProductLists", _viewCommerceSaleProductLists);
    b("_textProductCount", _textProductCount);
    b("_goRegisterNoneText", _goRegisterNoneText);
    b("_registPageSecretRect", _registPageSecretRect);
    b("_registPageSecretTradeCnt", _registPageSecretTradeCnt);
    b("_registPageSecretTradeInitTime", _registPageSecretTradeInitTime);
    b("_viewCommerceHistoryProductLists", _viewCommerceHistoryProductLists);
    b("_goHistoryNoneText", _goHistoryNoneText);
    b.Handler("OnTabBtnClick", &UICommercePanel::OnTabBtnClick);
}

void UICommercePanel::Open() {
    Init();
    // Shown first, so that the reset countdown has an active node to run on.
    PushPanel(*this);
    SetUI();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::COMMERCE), false);
    // The inner category lists are laid out before the container around them, whose size depends
    // on theirs.
    for (const Ref<ViewCommerceBigCategorySlot>& slot : _bigCategorySlots) {
        RectTransform::Of(*slot->TrsCategoryListHolder).RebuildLayout();
    }
    RectTransform::Of(*_bigCategoryContainer).RebuildLayout();
}

void UICommercePanel::OpenSearchOrb(const Player::OrbCache& orb, int setId, int enchantLevel,
                                    vantel::ObjectType objectType) {
    // Tested before Init, so that a refused call leaves the panel's tab, category and order as
    // they were.
    if (VipBuff(vantel::BuffType::OPEN_EXCHANGE) <= OPEN_BUFF_MIN) {
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(VIP_ONLY_TEXT), BtnType::TWO_BTN,
                                                  {.onLeftClick = [] { OpenVipPurchasePopup(); },
                                                   .buttonName = Localization::Dev(BECOME_VIP_TEXT)});
        return;
    }
    Init();
    ShowStoreButton();
    // The filters are written before the tab is chosen, because choosing it sends the query that
    // reads them. SetUI has no place on this path, since it would clear them.
    Commerce::UpdateOrbSetIdFilter(setId >= NO_SET ? std::vector<int>{setId} : std::vector<int>{});
    Commerce::UpdateOrbTypeFilter({static_cast<int>(orb.OrbType())});
    Commerce::UpdateRarityFilter({orb.Grade()});
    Commerce::UpdateEnchantableCountFilter({});
    // Both ends are the same, so a level of 7 finds orbs at level 7 alone.
    Commerce::UpdateEnchantLevelFilter(enchantLevel, enchantLevel);
    ClearDescendingFlags();
    if (objectType == vantel::ObjectType::Orb) {
        _currentBigCategoryIndex = 0;
        _currentMiddleCategoryIndex = static_cast<int>(orb.OrbType());
        _curDepthType = DepthType::Detail;
    }
    PushPanel(*this);
    OnTabBtnClick(static_cast<int>(TabType::Search));
}

void UICommercePanel::Init() {
    // Each opening hears its own answers: what an earlier one heard is not put back.
    _curTabType = TabType::Search;
    _heardTab = TabType::Search;
    _heardSearch.reset();
    _currentBigCategoryIndex = 0;
    _currentMiddleCategoryIndex = 0;
    _selectCurrencyId = NO_CURRENCY;
    _priceOrder = ORDER_ASC_EACH;
    if (isInitialized) {
        return;
    }
    // Everything below runs once; a second subscription would have one change handled twice.
    isInitialized = true;
    Commerce::Init();
    Commerce::OnChange->Subscribe(this, &UICommercePanel::OnChange);
    Commerce::OnChangeSale->Subscribe(this, &UICommercePanel::RefreshSaleUI);
    _pageController = std::make_unique<PageController>();
    BindButtons();
    _textPriceOrder->SetText(OrderLabel(PRICE_ORDER_TEXT, false));
    _textSinglePriceOrder->SetText(OrderLabel(SINGLE_PRICE_ORDER_TEXT, false));
}

void UICommercePanel::BindButtons() {
    _buttonStore->ReplaceOnClick(this, [] {
        Player::Shop::OpenShopPanel(STORE_TITLE_TEXT, vantel::ShopType::DemonGem,
                                    static_cast<int>(LogSourceType::commerce_store), {});
    });
    _buttonClose->ReplaceOnClick(this, [this] { OnBackBtnClick(); });
    _buttonSearchOption->ReplaceOnClick(this, [] { UIManagedPanel::Get<UICommerceFilterPopup>()->Open(); });
    _buttonBeforeList->ReplaceOnClick(this, [this] { OnClickBeforeList(); });
    _buttonPriceOrder->ReplaceOnClick(this, [this] { OnClickPriceOrder(); });
    _buttonSinglePriceOrder->ReplaceOnClick(this, [this] { OnClickSinglePriceOrder(); });
    _buttonInventory->ReplaceOnClick(this, [] { UIManagedPanel::Get<UICommerceInventoryPopup>()->Open(); });
    _buttonHelp->ReplaceOnClick(this,
                                [] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT); });
    _buttonSearchSecretItem->ReplaceOnClick(
        this, [this] { (void)SearchSecretItemByCode(_searchSecretItemByCode->GetText()); });
}

void UICommercePanel::SetUI() {
    ShowStoreButton();
    ClearFilters();
    // Filters and flags are cleared ahead of the tab click, which sends the first query and takes
    // its choice from them.
    ClearDescendingFlags();
    OnTabBtnClick(static_cast<int>(TabType::Search));
}

void UICommercePanel::ShowStoreButton() {
    _buttonStore->GetNode().SetActive(Commerce::IsServiceStore());
}

void UICommercePanel::OnClickBeforeList() {
    // Returns from one currency's listings to the list of currencies. SetCategory would also reset
    // the price order; OnChange keeps it.
    _curDepthType = DepthType::List;
    OnChange();
}

void UICommercePanel::OnClickPriceOrder() {
    *Commerce::IsPriceDescendingOrder = !*Commerce::IsPriceDescendingOrder;
    ChangePriceOrder(false);
    OnChange();
}

void UICommercePanel::OnClickSinglePriceOrder() {
    *Commerce::IsSinglePriceDescendingOrder = !*Commerce::IsSinglePriceDescendingOrder;
    ChangePriceOrder(true);
    OnChange();
}

// The two buttons keep their own flags, but _priceOrder holds one word, that of the order used
// last. After a first click on the unit price it is DESC_EACH; a first click on the whole price
// then makes it DESC, and both arrows stay in their descending form.
void UICommercePanel::ChangePriceOrder(bool isSingle) {
    if (isSingle) {
        _priceOrder = *Commerce::IsSinglePriceDescendingOrder ? ORDER_DESC_EACH : ORDER_ASC_EACH;
    } else {
        _priceOrder = *Commerce::IsPriceDescendingOrder ? ORDER_DESC : ORDER_ASC;
    }
    DrawOrderLabels();
}

void UICommercePanel::DrawOrderLabels() {
    _textPriceOrder->SetText(OrderLabel(PRICE_ORDER_TEXT, *Commerce::IsPriceDescendingOrder));
    _textSinglePriceOrder->SetText(
        OrderLabel(SINGLE_PRICE_ORDER_TEXT, *Commerce::IsSinglePriceDescendingOrder));
}

void UICommercePanel::OnTabBtnClick(int index) {
    // A reload still waiting belongs to the tab being left. Its time is cleared with the routine,
    // so that ReloadAt accepts the new tab's moment even if it is later.
    _reloadCor.StopAndClear();
    _reloadAt.reset();
    ShowTab(static_cast<TabType>(index));
    RefreshUI();
}

// Switches what is visible and sends nothing, so PutBack can use it without starting another
// query.
void UICommercePanel::ShowTab(TabType tab) {
    _curTabType = tab;
    UITabButton::Choose(_tabBtns, static_cast<int>(tab));
    _goSearchPage->SetActive(tab == TabType::Search);
    _goRegistPage->SetActive(tab == TabType::Sale);
    _goHistoryPage->SetActive(tab == TabType::History);
}

// The choices.

UICommercePanel::Choice UICommercePanel::CurrentChoice() const {
    // Copies the filters instead of pointing at them, so a choice taken before a query still tells
    // what was asked after the player changes something. A new search field belongs both here and
    // in PutBack, or a refused change to it would stay.
    return {_curTabType,
            {
                .depth = _curDepthType,
                .bigIndex = _currentBigCategoryIndex,
                .middleIndex = _currentMiddleCategoryIndex,
                .currencyId = _selectCurrencyId,
                .priceOrder = _priceOrder,
                .page = _page,
                .isPriceDescending = *Commerce::IsPriceDescendingOrder,
                .isSinglePriceDescending = *Commerce::IsSinglePriceDescendingOrder,
                .orbSetIds = *Commerce::OrbSetIdFilter,
                .orbTypes = *Commerce::OrbTypeFilter,
                .rarities = *Commerce::RarityFilter,
                .enchantableCounts = *Commerce::EnchantableCountFilter,
                .enchantLevels = *Commerce::EnchantLevelFilter,
                .minEnchantLevel = *Commerce::MinEnchantLevel,
                .maxEnchantLevel = *Commerce::MaxEnchantLevel,
            }};
}

// Every list of the panel is heard here, so that a tab, a category, an order, a page or a filter chosen
// stays only once the server has answered for it.
bool UICommercePanel::Hear(const vantel::ResponseGetCommerceProductList& res, const Choice& asked,
                           TabType serves) {
    // The own sales are loaded on every maximise, whatever tab is open; only the tab in view tells.
    const bool isInView = asked.tab == serves;
    // A successful answer lets the caller draw even when another tab is in view, but it then
    // records nothing, so _heardTab and _heardSearch keep describing what was last answered in
    // view.
    if (res.IsSuccess()) {
        if (isInView) {
            _heardTab = serves;
        }
        if (isInView && serves == TabType::Search) {
            _heardSearch = asked.search;
            _heardTotalCount = res.totalCount;
        }
        return true;
    }
    // A refusal for a tab out of view passes silently. Maintenance gets no notice here either:
    // OnProductListAnswer shows its own and leaves the panel.
    if (!isInView || res.isMaintenance) {
        return false;
    }
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    // A choice made since waits for its own answer.
    if (CurrentChoice() == asked) {
        // If page 3 is refused and nothing else has been touched, the panel goes back to the page
        // last answered. Had the player picked another category meanwhile, the choices would
        // differ and nothing would move.
        PutBack(_heardTab, _heardSearch);
    }
    return false;
}

void UICommercePanel::PutBack(TabType tab, const std::optional<SearchChoice>& search) {
    // Nothing has been heard before the first answer. The tree and orders then stay as chosen, and
    // the search tab gets an empty pager.
    if (search) {
        _currentBigCategoryIndex = search->bigIndex;
        _currentMiddleCategoryIndex = search->middleIndex;
        // Selecting the category resets the view and the orders, which the choice then sets again.
        DrawCategoryTree();
        _curDepthType = search->depth;
        _selectCurrencyId = search->currencyId;
        _priceOrder = search->priceOrder;
        _page = search->page;
        *Commerce::IsPriceDescendingOrder = search->isPriceDescending;
        *Commerce::IsSinglePriceDescendingOrder = search->isSinglePriceDescending;
        *Commerce::OrbSetIdFilter = search->orbSetIds;
        *Commerce::OrbTypeFilter = search->orbTypes;
        *Commerce::RarityFilter = search->rarities;
        *Commerce::EnchantableCountFilter = search->enchantableCounts;
        *Commerce::EnchantLevelFilter = search->enchantLevels;
        *Commerce::MinEnchantLevel = search->minEnchantLevel;
        *Commerce::MaxEnchantLevel = search->maxEnchantLevel;
        DrawOrderLabels();
    }
    ShowTab(tab);
    if (tab != TabType::Search) {
        // The own sales and the history are drawn from what the panel holds, as on any redraw.
        Redraw();
        return;
    }
    DrawSearchFrame();
    DrawPager(search ? _heardTotalCount : 0);
}

void UICommercePanel::RefreshUI() {
    switch (_curTabType) {
        case TabType::Search:
            RefreshSearchUI();
            return;
        case TabType::Sale:
            InitRegisterProduct();
            return;
        case TabType::History:
            InitHistoryProduct();
            return;
    }
    // Reached when a tab button's index has no TabType of its own, since OnTabBtnClick casts the
    // index as it comes.
    Log::Error(Format("{0} 은 알 수 없는 타입", static_cast<int>(_curTabType)));
}

// Draws from held data where RefreshUI asks the server. On the search tab the rows stay as they
// are and just the counters are redrawn, which also spares the code field.
void UICommercePanel::Redraw() {
    switch (_curTabType) {
        case TabType::Search:
            DrawPrivateBuyCounters();
            return;
        case TabType::Sale:
            DrawSaleList();
            RefreshPrivateSellTrade();
            return;
        case TabType::History:
            DrawHistoryList();
            return;
    }
}

void UICommercePanel::RefreshSearchUI() {
    RefreshPrivateBuyTrade();
    SetCategory();
}

void UICommercePanel::OnOpen() {
    OnMaximize();
}

/// Back from the inventory, sale or password popups, the own sales may have changed.
void UICommercePanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::COMMERCE_PANEL);
    }
    InitRegisterProduct();
}

void UICommercePanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UICommercePanel::OnClose() {
    OnMinimize();
}

// The category tree.

void UICommercePanel::SetCategory() {
    // The tree comes first: drawing it selects the middle category, on which OnChange bases its
    // query.
    DrawCategoryTree();
    OnChange();
}

void UICommercePanel::DrawCategoryTree() {
    for (const Ref<ViewCommerceBigCategorySlot>& slot : _bigCategorySlots) {
        slot->SetActive(false);
    }
    // Counts the enabled categories alone, as _currentBigCategoryIndex does. With the first of
    // three disabled, the second gets place 0 and the third place 1.
    int position = 0;
    for (const Player::CommerceBigCategoryCache& big : *Commerce::BigCategoryCaches) {
        if (!big.Enable()) {
            continue;
        }
        // Slots are kept and reused across redraws; one is made when the enabled categories
        // outnumber those at hand.
        if (static_cast<size_t>(position) == _bigCategorySlots.size()) {
            _bigCategorySlots.emplace_back(
                _bigCategoryTemplate.Instantiate<ViewCommerceBigCategorySlot>(_bigCategoryContainer.Get()));
        }
        ViewCommerceBigCategorySlot& slot = *_bigCategorySlots[static_cast<size_t>(position)];
        slot.Index = position;
        slot.IsSelect = position == _currentBigCategoryIndex;
        slot.SetTextTitle(big.Name()).SetActiveItemList().SetActive(true);
        slot.SetOnClickSelect([this, position] { OnClickBigCategory(position); });
        if (slot.IsSelect) {
            ShowMiddleCategories(slot, big);
        }
        ++position;
    }
    RectTransform::Of(*_bigCategoryContainer).RebuildLayout();
}

void UICommercePanel::ShowMiddleCategories(ViewCommerceBigCategorySlot& bigSlot,
                                           const Player::CommerceBigCategoryCache& big) {
    std::vector<Ref<ViewCommerceMiddleCategorySlot>>& slots = bigSlot.ViewCommerceMiddleCategorySlots;
    for (const Ref<ViewCommerceMiddleCategorySlot>& slot : slots) {
        slot->SetActive(false);
    }
    const std::vector<Player::CommerceMiddleCategoryCache>& middles = *Commerce::MiddleCategoryCaches;
    int position = 0;
    for (const int middleId : big.MiddleCategoryIds()) {
        // A middle id is an index into the shared list, so one that falls outside it is skipped
        // rather than read.
        if (middleId < 0 || static_cast<size_t>(middleId) >= middles.size()) {
            continue;
        }
        const Player::CommerceMiddleCategoryCache& middle = middles[static_cast<size_t>(middleId)];
        if (!middle.Enable()) {
            continue;
        }
        if (static_cast<size_t>(position) == slots.size()) {
            slots.emplace_back(_middleCategoryTemplate.Instantiate<ViewCommerceMiddleCategorySlot>(
                bigSlot.TrsCategoryListHolder.Get()));
        }
        ViewCommerceMiddleCategorySlot& slot = *slots[static_cast<size_t>(position)];
        slot.Index = position;
        slot.IsSelect = position == _currentMiddleCategoryIndex;
        slot.SetTextTitle(middle.Name()).SetActiveSelect().SetActive(true);
        slot.SetOnClickSelect([this, position] { OnClickMiddleCategory(position); });
        if (slot.IsSelect) {
            // Drawing has a side effect here: the selected category sets the depth, the order and
            // the cached category for the next query.
            SelectMiddleCategory(middle);
        }
        ++position;
    }
    RectTransform::Of(*bigSlot.TrsCategoryListHolder).RebuildLayout();
}

// An orb category leads straight to its listings, sorted by whole price; a currency category
// starts with the list of currencies, with the order set to unit price. The flags are cleared
// before ChangePriceOrder, which reads them, so the result is ASC or ASC_EACH.
void UICommercePanel::SelectMiddleCategory(const Player::CommerceMiddleCategoryCache& middle) {
    const bool isOrb = middle.ObjectType() == vantel::ObjectType::Orb;
    _sortedCommerceIdList = middle.CommerceIds();
    _curDepthType = isOrb ? DepthType::Detail : DepthType::List;
    _selectMiddleCategoryCache = middle;
    ClearDescendingFlags();
    ChangePriceOrder(!isOrb);
}

void UICommercePanel::OnClickBigCategory(int index) {
    if (index == _currentBigCategoryIndex) {
        return;
    }
    // Places of middle categories count within their big one, so the old place means nothing in
    // the new one.
    _currentMiddleCategoryIndex = 0;
    _currentBigCategoryIndex = index;
    SetCategory();
}

void UICommercePanel::OnClickMiddleCategory(int index) {
    // A click on the category already chosen neither resets the order nor sends a query.
    if (index == _currentMiddleCategoryIndex) {
        return;
    }
    _currentMiddleCategoryIndex = index;
    SetCategory();
}

// The queries.

void UICommercePanel::HideSearchFrame() {
    for (const Ref<Node>& header :
         {_headerMinPrice, _headerSinglePrice, _headerExchangeableCount, _headerSaleInfo, _headerPrice}) {
        header->SetActive(false);
    }
    _buttonSearchOption->GetNode().SetActive(false);
    _buttonBeforeList->GetNode().SetActive(false);
}

// Hides everything first, then shows one of three sets of headers: for the currency list, for orb
// listings or for one currency's listings. Leftovers of the previous set would otherwise stay
// beside the new ones.
void UICommercePanel::DrawSearchFrame() {
    HideSearchFrame();
    if (!_selectMiddleCategoryCache) {
        return;
    }
    const vantel::ObjectType type = _selectMiddleCategoryCache->ObjectType();
    if (_curDepthType == DepthType::List) {
        _headerMinPrice->SetActive(true);
        _headerSaleInfo->SetActive(true);
        _textItemName->SetText(_selectMiddleCategoryCache->Name());
    } else if (type == vantel::ObjectType::Orb) {
        _headerExchangeableCount->SetActive(true);
        _headerPrice->SetActive(true);
        _buttonSearchOption->GetNode().SetActive(true);
        _textItemName->SetText(_selectMiddleCategoryCache->Name());
    } else if (type == vantel::ObjectType::Currency) {
        _headerSinglePrice->SetActive(true);
        _headerPrice->SetActive(true);
        _buttonBeforeList->GetNode().SetActive(true);
        _textItemName->SetText(CommonUI::GetItemName(static_cast<int64_t>(_selectCurrencyId)));
    }
    // Comes last because code results keep the frame of the chosen category but need their own
    // heading.
    if (_codeResults) {
        _textItemName->SetText(Localization::Dev(CODE_RESULT_TEXT));
    }
}

void UICommercePanel::OnChange() {
    // The headers go away at once and return in DrawSearchFrame when the answer is in, so the old
    // frame does not stand over a new choice.
    HideSearchFrame();
    if (!_selectMiddleCategoryCache) {
        return;
    }
    const vantel::ObjectType type = _selectMiddleCategoryCache->ObjectType();
    if (_curDepthType == DepthType::List) {
        (void)QueryCurrencyList();
    } else if (type == vantel::ObjectType::Orb) {
        (void)QueryOrbDetail();
    } else if (type == vantel::ObjectType::Currency) {
        (void)QueryCurrencyDetail();
    }
}

Task<> UICommercePanel::QueryCurrencyList() {
    // The lock is a local of the coroutine, so it is held across the wait and given up when the
    // coroutine ends.
    InputLock lock;
    // Taken before the wait, since the fields may have moved on by the time the answer arrives.
    const Choice asked = CurrentChoice();
    // The category holds commerce ids; the request needs the object ids behind them.
    std::vector<int> currencyKeys;
    for (const int id : _sortedCommerceIdList) {
        currencyKeys.push_back(Commerce::GetCommerceListCache(id).ObjectId());
    }
    const vantel::ResponseGetCommerceProductList res =
        co_await Commerce::AsyncGetCommerceCurrencyProductList(std::move(currencyKeys));
    OnProductListAnswer(res, asked, false);
}

Task<> UICommercePanel::QueryOrbDetail() {
    InputLock lock;
    const Choice asked = CurrentChoice();
    // The reference is read before the wait alone; selecting another category later may replace
    // the object it points into.
    const std::vector<int>& ids = _selectMiddleCategoryCache->CommerceIds();
    const std::vector<int> orbTypes =
        ids.empty() ? std::vector<int>{}
                    : std::vector<int>{Commerce::GetCommerceListCache(ids.front()).ObjectId()};
    // _page counts from 0 and the request from 1, so the first page goes out as 1. The orb type
    // comes from the category's first entry.
    const vantel::ResponseGetCommerceProductList res = co_await Commerce::AsyncGetCommerceProductList(
        {static_cast<int>(vantel::ObjectType::Orb)}, orbTypes, *Commerce::RarityFilter,
        *Commerce::EnchantLevelFilter, *Commerce::IsPriceDescendingOrder ? ORDER_DESC : ORDER_ASC, _page + 1,
        _size, *Commerce::EnchantableCountFilter, *Commerce::OrbSetIdFilter, {});
    OnProductListAnswer(res, asked, true);
}

Task<> UICommercePanel::QueryCurrencyDetail() {
    InputLock lock;
    const Choice asked = CurrentChoice();
    // The orb filters are left empty, and _priceOrder decides between whole price and unit price.
    const vantel::ResponseGetCommerceProductList res = co_await Commerce::AsyncGetCommerceProductList(
        {static_cast<int>(vantel::ObjectType::Currency)}, {}, {}, {}, _priceOrder, _page + 1, _size, {}, {},
        {_selectCurrencyId});
    OnProductListAnswer(res, asked, true);
}

/// The pager draws the rows, or asks again for the last page when this one lies beyond the end.
void UICommercePanel::OnProductListAnswer(const vantel::ResponseGetCommerceProductList& res,
                                          const Choice& asked, bool isDetail) {
    if (Hear(res, asked, TabType::Search)) {
        // Dropped before the frame and rows are drawn, both of which would otherwise show the code
        // results again. A refused query leaves them in place.
        _codeResults.reset();
        DrawSearchFrame();
        DrawPager(res.totalCount);
        if (isDetail) {
            RefreshPrivateBuyTrade();
        }
    }
    // Tested apart from Hear's result, because Hear gives no notice for maintenance; the panel is
    // then left as by the back button.
    if (res.isMaintenance) {
        UINoticeManager::ShowDefaultNotice(MAINTENANCE_TEXT);
        OnBackBtnClick();
    }
}

void UICommercePanel::DrawPager(int totalCount) {
    // UpdateView is the pager's way back: it gets the page the pager settled on, which may differ
    // from _page when the total has shrunk.
    _pageController->Initialize(_viewPage, totalCount, PageController::PagesFor(totalCount, _size), _page,
                                Callback(this, &UICommercePanel::UpdateView), {}, PAGE_FORMAT);
}

void UICommercePanel::SetPage(int page) {
    _page = page;
}

void UICommercePanel::UpdateView(int page) {
    // The same page means that its rows are at hand, and a negative one that there is no page to
    // ask for; both draw at once. Another page is stored before OnChange, so that it is part of
    // the query and of the choice compared in Hear. With _page at 4 and 3 given, _page becomes 3
    // and a query goes out.
    if (page < 0 || page == _page) {
        InitSearchProduct();
        return;
    }
    _page = page;
    OnChange();
}

// The rows.

void UICommercePanel::InitSearchProduct() {
    RefreshPrivateBuyTrade();
    // They are no part of the cache: the purchase popup closing over them would otherwise show another
    // search.
    if (_codeResults) {
        DrawRows(*_codeResults, true);
        return;
    }
    // Commerce's cache is shared, so its content is not drawn until this opening has had an answer
    // of its own.
    if (!_heardSearch) {
        HideSearchRows();
        return;
    }
    // A copy, so that sorting the list view by SortingOrder leaves the shared cache as it is; the
    // detail views keep the cache's order.
    Player::CommerceProductList products = *Commerce::CommerceCaches;
    if (_curDepthType == DepthType::List) {
        std::ranges::stable_sort(
            products, [](const auto& a, const auto& b) { return a->SortingOrder() > b->SortingOrder(); });
    }
    DrawRows(products, false);
}

void UICommercePanel::HideSearchRows() {
    _goSearchEmpty->SetActive(false);
    for (const Ref<ViewCommerceProductSlot>& row : _viewCommerceSearchProductLists) {
        row->SetActive(false);
    }
}

void UICommercePanel::DrawRows(const Player::CommerceProductList& products, bool fromCode) {
    HideSearchRows();
    _goSearchEmpty->SetActive(products.empty());
    for (size_t i = 0; i < products.size(); ++i) {
        const std::shared_ptr<CommerceProductCache>& product = products[i];
        ViewCommerceProductSlot& row = SearchRow(i);
        // A reused row may come from another view, and the drawing methods turn on just the parts
        // they need, so everything optional starts off.
        row.SetTextName({})
            .SetTextCode({})
            .SetActiveExchangeableCount(false)
            .SetActiveCount(false)
            .SetActiveMinPrice(false)
            .SetActivePrice(false)
            .SetActiveSinglePrice(false)
            .SetActiveBlock(false)
            .SetActiveLockIcon(false)
            .SetActiveLockBG(false)
            .SetActive(true);
        // A code may lead to an orb or a currency whatever category is selected, so the kind is
        // taken from the product itself.
        if (fromCode) {
            product->IsOrb() ? DrawOrbDetailRow(row, product) : DrawCurrencyDetailRow(row, product);
        } else if (_curDepthType == DepthType::List) {
            DrawListRow(row, product);
        } else if (_selectMiddleCategoryCache->ObjectType() == vantel::ObjectType::Orb) {
            DrawOrbDetailRow(row, product);
        } else {
            DrawCurrencyDetailRow(row, product);
        }
    }
}

ViewCommerceProductSlot& UICommercePanel::SearchRow(size_t index) {
    // Rows are made one at a time, so indexes must be asked for in rising order. With 3 rows,
    // index 3 adds a fourth; index 4 would lie outside.
    if (index == _viewCommerceSearchProductLists.size()) {
        _viewCommerceSearchProductLists.emplace_back(
            _searchProductTemplate.Instantiate<ViewCommerceProductSlot>(_searchProductContainer.Get()));
    }
    return *_viewCommerceSearchProductLists[index];
}

void UICommercePanel::DrawListRow(ViewCommerceProductSlot& row,
                                  std::shared_ptr<CommerceProductCache> product) {
    const CommerceProductCache& p = *product;
    row.SetTextName(CommonUI::GetItemName(static_cast<int64_t>(p.CurrencyKey())))
        .SetTextCode(CommerceGoods::CodeText(p.StringId()))
        .SetTextCount(std::to_string(p.TotalCount()))
        .SetActiveCount(true)
        .SetTextMinPrice(Format(MIN_PRICE_FORMAT, p.MinPrice()))
        .SetActiveMinPrice(true)
        .SetActiveBlock(p.TotalCount() < 1)
        .SetActiveLockIcon(p.IsSecret())
        .SetActiveLockBG(IsLocked(p));
    const int currencyKey = p.CurrencyKey();
    // The click sets the depth and the currency before OnChange, which chooses the query by the
    // depth.
    row.SetOnClickDetail([this, currencyKey] {
        _curDepthType = DepthType::Detail;
        _selectCurrencyId = currencyKey;
        OnChange();
    });
    CommerceGoods::ShowIn(row.ItemSlot(), p);
}

void UICommercePanel::DrawCurrencyDetailRow(ViewCommerceProductSlot& row,
                                            std::shared_ptr<CommerceProductCache> product) {
    const CommerceProductCache& p = *product;
    row.SetTextSinglePrice(Format(SINGLE_PRICE_FORMAT, p.UnitPrice()))
        .SetActiveSinglePrice(true)
        .SetTextPrice(Format(COUNT_FORMAT, p.Price()))
        .SetActivePrice(true)
        .SetActiveLockIcon(p.IsSecret())
        .SetActiveLockBG(IsLocked(p));
    row.SetOnClickDetail([product] {
        // Judged at the click from the product's present counts, not from what the row showed when
        // it was drawn. The captured pointer keeps the product alive if a new answer has replaced
        // the list.
        if (IsLocked(*product)) {
            UINoticeManager::ShowDefaultNotice(LOCKED_LISTING_TEXT);
        } else {
            OpenProduct(product);
        }
    });
    CommerceGoods::ShowIn(row.ItemSlot(), p);
}

void UICommercePanel::DrawOrbDetailRow(ViewCommerceProductSlot& row,
                                       std::shared_ptr<CommerceProductCache> product) {
    const CommerceProductCache& p = *product;
    // A listing without orb data shows 0 trades left.
    const int tradesLeft = p.GetOrbCache() ? p.GetOrbCache()->ExchangeableCount() : 0;
    row.SetTextName(CommerceGoods::NameOf(p))
        .SetTextCode(CommerceGoods::CodeText(p.StringId()))
        .SetTextExchangeableCount(Format(COUNT_FORMAT, tradesLeft))
        .SetActiveExchangeableCount(true)
        .SetTextPrice(Format(COUNT_FORMAT, p.Price()))
        .SetActivePrice(true)
        .SetActiveLockIcon(p.IsSecret())
        .SetActiveLockBG(IsLocked(p));
    row.SetOnClickDetail([product] { OpenProduct(product); });
    CommerceGoods::ShowIn(row.ItemSlot(), p);
}

// The private purchases.

void UICommercePanel::RefreshPrivateBuyTrade() {
    // Clears the typed code too, so a redraw of the rows through InitSearchProduct empties the
    // field.
    _searchSecretItemByCode->SetText({});
    DrawPrivateBuyCounters();
}

// Each box is set once: hiding a field, even for a moment, takes the keyboard from a code being typed.
void UICommercePanel::DrawPrivateBuyCounters() {
    const int limit = *Commerce::secretBuyCountLimit;
    const bool isOffered = limit >= 1;
    _searchPageSecretRect->SetActive(isOffered);
    _goSearchByCode->SetActive(isOffered);
    if (!isOffered) {
        return;
    }
    // With a limit of 5 and 2 purchases made, the text gets 3 and 5.
    _searchPageSecretTradeCnt->SetText(
        Localization::Dev(SECRET_BUYS_LEFT_TEXT, limit - *Commerce::secretBuyCount, limit));
    // The countdown also sets the reload, through ReloadAt, so the counters are asked for again
    // once the reset time has passed.
    StartCountdown(CommerceGoods::TimeLeftUntil(*Commerce::nextSecretBuyResetTime),
                   _searchPageSecretTradeInitTime);
}

// The code is taken by value because the coroutine may go on after the caller's string is gone.
// The answer does not pass through Hear: it belongs to no tab, category or page, so the heard
// choice is left as it was.
Task<> UICommercePanel::SearchSecretItemByCode(std::string code) {
    InputLock lock;
    if (code.empty()) {
        UINoticeManager::ShowDefaultNotice(CODE_NEEDED_TEXT);
        co_return;
    }
    const vantel::ResponseGetCommerceProductList res =
        co_await Commerce::AsyncGetCommercePriceInformationById(code);
    if (!res.IsSuccess()) {
        if (!res.isMaintenance) {
            UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        }
        co_return;
    }
    Player::CommerceProductList products;
    for (const vantel::CommerceProductDto& record : res.objects) {
        products.push_back(std::make_shared<CommerceProductCache>(record));
    }
    // Drawn before the move, after which the local list can no longer be relied on. From then on
    // InitSearchProduct and DrawSearchFrame prefer the stored results until a list query succeeds.
    DrawRows(products, true);
    _codeResults = std::move(products);
    _textItemName->SetText(Localization::Dev(CODE_RESULT_TEXT));
}

void UICommercePanel::StartCountdown(TimeSpan timeLeft, Ref<Text> text) {
    // An answer may come after the panel has closed; the next opening starts the countdown again.
    if (!ActiveInHierarchy()) {
        // A reset time already past, say by 5 seconds, is shown as zero instead of a negative
        // time.
        text->SetText(CommerceGoods::ResetText(std::max(timeLeft, TimeSpan())));
        return;
    }
    ReloadAt(TimeManager::ServerTimeKstNow() + timeLeft);
    // The slot holds one routine, so the countdown started last replaces the one before it.
    RestartRoutine(_leftTimeCor, IeUpdateTimeText(timeLeft, std::move(text)));
}

// A moment already past asks nothing: a server that has not moved its time on is not asked every frame.
void UICommercePanel::ReloadAt(DateTime when) {
    // A waiting reload gives way to a sooner one, not to a later one: with 10:30 waiting, 11:00 is
    // dropped and 10:15 takes over. A time left behind by a routine that has stopped does not
    // block a new one.
    const bool isSooner = !_reloadAt || !_reloadCor.IsRunning() || when < *_reloadAt;
    if (when <= TimeManager::ServerTimeKstNow() || !isSooner || !ActiveInHierarchy()) {
        return;
    }
    _reloadAt = when;
    RestartRoutine(_reloadCor, ReloadOpenTabAt(when));
}

Routine UICommercePanel::ReloadOpenTabAt(DateTime when) {
    // Strictly later than the moment, so that the reset has passed on the server's clock when it
    // is asked.
    co_await WaitUntil([when] { return TimeManager::ServerTimeKstNow() > when; });
    // Cleared before the query, whose answer sets the next moment through StartCountdown.
    _reloadAt.reset();
    if (_curTabType == TabType::Search) {
        OnChange();
    } else if (_curTabType == TabType::Sale) {
        InitRegisterProduct();
    }
}

Routine UICommercePanel::IeUpdateTimeText(TimeSpan timeLeft, Ref<Text> text) {
    // The end is fixed once and the rest is worked out from the server's time on each pass, so
    // waits that run slightly long do not add up.
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        // The last pass writes zero and ends; fresh data comes from the reload, not from here.
        if (left.Ticks() <= 0) {
            text->SetText(CommerceGoods::ResetText(TimeSpan()));
            co_return;
        }
        text->SetText(CommerceGoods::ResetText(left));
        co_await WaitSecondsRealtime(TICK_SECONDS);
    }
}

}  // namespace ember
