/*
 * Fetches the deals, groups them in tabs, fills the product cards and carries a purchase through
 * to the mailbox. Init drives the chain: loading view, answer, GroupProducts, BuildTabs, and from
 * there OnUpdateTabId, which sorts the chosen group and fills the list. The product records are
 * shared by the cache, the groups and the click callbacks, so a count raised after a purchase is
 * seen by all of them. A click passes the card's checks, then the confirm popup, then
 * AsyncPurchaseTimeDealProduct, which pays by ad or by item.
 */
#include "screens/time_deal/UITimedealPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/ports/Session.h"
#include "core/texts/LanguageTexts.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/store/CommonProductDto.h"
#include "screens/store/EventShopPurchase.h"
#include "screens/store/UITimedealProductSlot.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "screens/time_deal/UITimedealTabSlot.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseLogger.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailRedDot.h"
#include "session/time_deal/TimeDealCalls.h"
#include "tables/GameVariables.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using vantel::ResponsePurchaseTimeDealProduct;
using vantel::ResponseSuccessCodeBase;
using Product = UITimedealPopup::Product;

constexpr TextId SOLD_OUT_TEXT{9123};
constexpr TextId LEVEL_LOCK_TEXT{12614};
constexpr TextId BELOW_LEVEL_TEXT{11809};
constexpr TextId NOT_ENOUGH_TEXT{8945};
constexpr TextId BOUGHT_TEXT{9682};
constexpr TextId PURCHASE_FAILED_TEXT{9535};
constexpr TextId SALE_ENDS_TEXT{8228};
constexpr TextId LOAD_FAILED_TEXT{952123};
/// The most units of a deal without limit.
constexpr int UNLIMITED_MOST = 99;
constexpr int KOREAN = 1;
constexpr const char* ANALYTICS_PREFIX = "[타임딜]_";

bool IsAdPriced(const Product& product) {
    return product.priceCurrencyId == GameVariables::ADItemId;
}

bool Holds(int64_t itemId, int64_t amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

// An ad price passes at once, as there is no item to hold; another price needs enough for one
// unit.
bool CanPayOne(const Product& product) {
    return IsAdPriced(product) || Holds(product.priceCurrencyId, product.priceCurrencyAmount);
}

std::string TitleOf(const Product& product) {
    const std::string localized = GameExtensions::GetLocalizedStringOnArray(product.localizedNames);
    return localized.empty() ? Localization::Dev(product.nameLmk) : localized;
}

/// Stable while the game runs, as the tab keys need.
int HashOf(const std::string& text) {
    // This is the 32-bit FNV-1a hash. The unsigned arithmetic wraps by definition, the cast may
    // give a negative key, and an empty name yields the start value, so deals without a tab name
    // share one tab.
    uint32_t hash = 2166136261u;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return static_cast<int>(hash);
}

// One ad pays for one unit. For other prices the sale's limit is worked out first and then handed
// to MaxQuantity with the price; a limit below 1 is raised to 1, the lowest amount the confirm
// popup is given.
int MaxUnitsOf(const Product& product) {
    if (IsAdPriced(product)) {
        return 1;
    }
    const int limit = EventShopPurchase::QuantityLimit(product.sellType, product.sellCount,
                                                       product.currentPurchasedCount, UNLIMITED_MOST);
    return limit < 1
               ? 1
               : EventShopPurchase::MaxQuantity(product.priceCurrencyId, product.priceCurrencyAmount, limit);
}

TimeDealCalls& Calls() {
    return QXVantelManager::Instance().Of<TimeDealCalls>();
}

Task<ResponseSuccessCodeBase> PostPurchase(int productId, int amount) {
    co_return co_await Calls().AsyncPostPurchaseTimeDealProduct(productId, amount);
}

// `paid` says that the ad step has ended, even with an error; `rewardAllowed` says whether the
// deal may then be requested.
struct AdPayment {
    bool paid = false;
    bool rewardAllowed = false;
};

/// The ad is the price: watched, or passed over by the ad pass.
Task<AdPayment> PayWithAd() {
    // Shared with the ad callback, which may come many frames later; its copy of the pointer keeps
    // the record valid even if this coroutine is gone by then.
    auto payment = std::make_shared<AdPayment>();
    if (UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
        AdsManager::Instance().IsAdPassActivatedEvent(
            [payment] { *payment = {.paid = true, .rewardAllowed = true}; });
    } else {
        AdsManager::Instance().ShowAd(
            [payment](AdNetworkErrorType error, const std::string&) {
                *payment = {.paid = true, .rewardAllowed = error == AdNetworkErrorType::NONE};
            },
            false, LogAdType::timeDeal);
    }
    // Turns the callback into something to await: the flag is looked at once a frame until a
    // callback has set it.
    while (!payment->paid) {
        co_await NextFrame();
    }
    co_return *payment;
}

}  // namespace

REGISTER_COMPONENT(UITimedealPopup);

void UITimedealPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_buttonRetry", _buttonRetry);
    b("_mailRedDot", _mailRedDot);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("_goTabWrap", _goTabWrap);
    b("_goEmptyGuide", _goEmptyGuide);
    b("_scrollRectTab", _scrollRectTab);
    b("_tabSlotTemplate", _tabSlotTemplate);
    b("_redgemProductSlotsScrollView", _redgemProductSlotsScrollView);
    b.Handler("OnClickClose", &UITimedealPopup::OnClickClose);
    b.Handler("OnClickMail", &UITimedealPopup::OnClickMail);
    b.Handler("OnClickRetry", &UITimedealPopup::OnClickRetry);
}

void UITimedealPopup::OnOpen() {
    UIManagedPanel::OnOpen();
    // OnOpen runs at each opening, so the flag keeps the popup from subscribing to the day change
    // more than once.
    if (!followsDays) {
        followsDays = true;
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UITimedealPopup::OnNewDay);
    }
    ShowMailDot();
    (void)Init();
}

/// The server's deals and their counts are those of a day: the popup in view asks for the new day's, on the
/// tab chosen. One still loading asks already.
void UITimedealPopup::OnNewDay() {
    if (ActiveInHierarchy() && !_goLoading->ActiveSelf()) {
        (void)Init(currentTabId);
    }
}

void UITimedealPopup::OnMaximize() {
    PopupStatusBar::Show(*this, topBarCostIdList);
}

void UITimedealPopup::OnClose() {
    UIManagedPanel::OnClose();
    // An Init still waiting for its answer then returns without touching the closed popup.
    loading.Cancel();
    PopupStatusBar::Hide(*this);
    if (!_cachedTimeDealProductDtos.empty() && _redgemProductSlotsScrollView->IsInit()) {
        _redgemProductSlotsScrollView->MoveTo(0);
    }
    // With the wrap off, Redraw leaves the list alone until BuildTabs switches it on again.
    _goWrap->SetActive(false);
    _goTabWrap->SetActive(false);
}

void UITimedealPopup::ShowMailDot() {
    const bool isMailWaiting = *MailRedDot::NeedRedDot;
    _mailRedDot->SetActive(isMailWaiting);
    _mailRedDot->Show(isMailWaiting);
}

void UITimedealPopup::Redraw() {
    ShowMailDot();
    // While the deals load, the list waits for them.
    if (_goWrap->ActiveSelf() && _redgemProductSlotsScrollView->IsInit()) {
        _redgemProductSlotsScrollView->Refresh(/*resetPosition=*/false);
    }
}

void UITimedealPopup::OnClickClose() {
    PopPanel();
}

void UITimedealPopup::OnClickMail() {
    PushPanel<UIMailInfoPopup>();
}

// No tab is kept here: a success shows the first tab, and another failure closes the popup.
void UITimedealPopup::OnClickRetry() {
    (void)Init();
}

// The loading node is also the mark of a running fetch that OnNewDay reads. The close button stays
// hidden until BuildTabs or ShowLoadFailed brings it back.
void UITimedealPopup::ShowLoading() {
    _goEmptyGuide->SetActive(false);
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    _buttonRetry->SetActive(false);
    _buttonClose->SetActive(false);
}

/// A failed fetch at the day's turn never traps the player: the popup can be closed, or the fetch tried
/// again.
void UITimedealPopup::ShowLoadFailed() {
    _goLoading->SetActive(false);
    _buttonClose->SetActive(true);
    _buttonRetry->SetActive(true);
    UINoticeManager::ShowDefaultNotice(LOAD_FAILED_TEXT);
}

Task<> UITimedealPopup::Init(std::optional<int> keptTab) {
    // Each call renews the token, so of two overlapping fetches only the later one goes on to fill
    // the popup.
    const CancellationToken opening = loading.Restart();
    ShowLoading();
    std::optional<vantel::ResponseGetTimeDealProduct> answer;
    try {
        answer = co_await Calls().AsyncGetTimeDealProduct();
    } catch (const Error&) {
        // A thrown error is turned into a missing answer, which shares the path of a nonzero
        // success code below.
        answer.reset();
    }
    // Tested right after the wait and before any member is written, as the popup may have been
    // closed or asked again meanwhile.
    if (opening.IsCancellationRequested()) {
        co_return;
    }
    if (!answer || answer->successCode != 0) {
        if (keptTab) {
            ShowLoadFailed();
        } else {
            UINoticeManager::ShowDefaultNotice(LOAD_FAILED_TEXT);
            CloseWithAbove();
        }
        co_return;
    }
    // A click callback or a running purchase may still hold an old record; its shared pointer
    // keeps that record alive after this.
    _cachedTimeDealProductDtos.clear();
    for (Product& product : answer->products) {
        _cachedTimeDealProductDtos.push_back(std::make_shared<Product>(std::move(product)));
    }
    GroupProducts();
    // GroupProducts has already chosen the first tab; the kept one replaces it only if its name
    // still occurs among the new deals.
    if (keptTab && tabDtoDic.Contains(*keptTab)) {
        currentTabId = *keptTab;
    }
    BuildTabs();
    // The main view looks for mail only now and then, and not yet just after a start of the game: once the
    // deals are in view, the mail dot asks too.
    if (!*MailRedDot::NeedRedDot) {
        CheckMailIfLoaded();
    }
}

void UITimedealPopup::GroupProducts() {
    TimeDealProductDtoByGroupIdDic.Clear();
    // The former tabs are set aside for BuildTabs, which takes over their red dots where nothing
    // changed.
    LastTabDtoDic = std::move(tabDtoDic);
    tabDtoDic = {};
    for (const std::shared_ptr<Product>& product : _cachedTimeDealProductDtos) {
        const std::string name = GameExtensions::GetLocalizedStringOnArray(product->localizedTabNames);
        const int key = HashOf(name);
        if (!tabDtoDic.Contains(key)) {
            if (tabDtoDic.Count() == 0) {
                currentTabId = key;
            }
            // Count is read before the insertion, so the indexes run 0, 1, 2 in the order in which
            // the tab names first occur; BuildTabs uses them to pick the slots.
            tabDtoDic.Add(key, TabDto{.id = key, .index = tabDtoDic.Count(), .name = name});
            TimeDealProductDtoByGroupIdDic.Add(key,
                                               std::make_shared<std::vector<std::shared_ptr<Product>>>());
        }
        // XOR makes the result independent of the order of the deals: from the start value 1, ids
        // 5 and 9 give 4 and then 13, and 9 before 5 gives 13 too.
        tabDtoDic.At(key).checkedIdHash ^= product->id;
        TimeDealProductDtoByGroupIdDic.At(key)->push_back(product);
    }
}

void UITimedealPopup::BuildTabs() {
    Node& strip = _scrollRectTab->Content().GetNode();
    // Slots are added up to the number of tabs and reused afterwards: with three slots and two
    // tabs, the third stays hidden.
    while (std::ssize(tabSlots) < tabDtoDic.Count()) {
        tabSlots.emplace_back(_tabSlotTemplate.Instantiate<UITimedealTabSlot>(&strip));
    }
    for (const Ref<UITimedealTabSlot>& slot : tabSlots) {
        slot->SetActive(false);
    }
    for (auto& [key, tab] : tabDtoDic) {
        const ProductList& products = TimeDealProductDtoByGroupIdDic.At(key);
        // A new or changed tab is lit while something in it can still be bought. An unchanged one
        // takes its former state below, so a tab already looked at stays unlit after a new fetch.
        tab.needRedDot =
            std::ranges::any_of(*products, [](const auto& product) { return !product->IsSoldOut(); });
        if (LastTabDtoDic) {
            if (const TabDto* last = LastTabDtoDic->Find(key);
                last && last->checkedIdHash == tab.checkedIdHash) {
                tab.needRedDot = last->needRedDot;
            }
        }
        ShowTab(tab, *tabSlots[tab.index]);
    }

    _goTabWrap->SetActive(tabDtoDic.Count() >= 2);
    _goWrap->SetActive(true);
    _goLoading->SetActive(false);
    _buttonClose->SetActive(true);
    _goEmptyGuide->SetActive(_cachedTimeDealProductDtos.empty());
    // Selection takes the same path as a tap on a tab, so the chosen tab loses its dot and the
    // list is sorted and filled here.
    OnUpdateTabId(currentTabId);
    _scrollRectTab->SetHorizontalNormalizedPosition(0);
    _scrollRectTab->StopMovement();
}

void UITimedealPopup::ShowTab(const TabDto& tab, UITimedealTabSlot& slot) {
    // The callback keeps the key and not the tab itself, since the tab records are replaced at the
    // next fetch.
    const int key = tab.id;
    slot.SetReddot(tab.needRedDot)
        .SetDoClick(key == currentTabId)
        .SetTextTitle(tab.name)
        .SetOnClick(Callback(this, [this, key] { OnUpdateTabId(key); }))
        .SetActive(true);
}

void UITimedealPopup::OnUpdateTabId(int tabId) {
    TabDto* tab = tabDtoDic.Find(tabId);
    // A key without a tab, as after an empty answer, changes nothing.
    if (!tab || tab->index < 0 || tab->index >= std::ssize(tabSlots)) {
        return;
    }
    for (const Ref<UITimedealTabSlot>& slot : tabSlots) {
        slot->SetDoClick(false);
    }
    // Cleared in the record as well as on the slot, because BuildTabs carries the record's value
    // over to the next fetch.
    tab->needRedDot = false;
    tabSlots[tab->index]->SetReddot(false).SetDoClick(true);
    currentTabId = tabId;
    // Sorting comes before the refresh, as the cards are read by index from the sorted group.
    SortingTimeDealProduct();
    _redgemProductSlotsScrollView->Init<UITimedealProductSlot>(this, &UITimedealPopup::OnUpdateTimeDealSlot,
                                                               &UITimedealPopup::OnGetTimeDealCount);
    _redgemProductSlotsScrollView->Refresh(true);
}

// Null when no group has the chosen key, which callers test for. Otherwise the shared pointer is
// copied, not the list, so a caller that sorts it changes the order for the others too.
UITimedealPopup::ProductList UITimedealPopup::CurrentProducts() const {
    const ProductList* products = TimeDealProductDtoByGroupIdDic.Find(currentTabId);
    return products ? *products : nullptr;
}

void UITimedealPopup::SortingTimeDealProduct() {
    topBarCostIdList.clear();
    const ProductList products = CurrentProducts();
    if (!products) {
        return;
    }
    // False sorts before true, so sold-out deals go to the end, and the stable sort keeps the
    // former order on both sides: A, B, C with B sold out become A, C, B.
    std::ranges::stable_sort(*products, {}, [](const auto& product) { return product->IsSoldOut(); });
    for (const std::shared_ptr<Product>& product : *products) {
        const int64_t cost = product->priceCurrencyId;
        // Each price item enters the status bar once, in the order of the cards, and ads are left
        // out: prices 7, 7 and 9 give 7 and 9.
        if (!IsAdPriced(*product) && std::ranges::find(topBarCostIdList, cost) == topBarCostIdList.end()) {
            topBarCostIdList.push_back(cost);
        }
    }
    PopupStatusBar::Show(*this, topBarCostIdList);
}

int UITimedealPopup::OnGetTimeDealCount() const {
    const ProductList products = CurrentProducts();
    return products ? static_cast<int>(products->size()) : 0;
}

void UITimedealPopup::OnUpdateTimeDealSlot(int index, UITimedealProductSlot& slot) {
    const ProductList products = CurrentProducts();
    // A slot asked for an index outside the group is hidden, so it cannot keep an earlier deal on
    // show.
    if (!products || index < 0 || index >= std::ssize(*products)) {
        slot.SetActive(false);
        return;
    }
    const std::shared_ptr<Product> product = (*products)[index];
    CommonUI::SetCostImage(Ref(&slot.ImagePrice()), product->priceCurrencyId);
    // Taken when the card is drawn and handed to its click, so those two checks answer as the card
    // looks; the sale time and the payment are checked afresh at the click.
    const CardState state{
        .soldOut = product->IsSoldOut(),
        .belowLevel = UserInfoManager::Instance().Character().GetUserLevel() < product->minLevel,
    };
    const bool isAd = IsAdPriced(*product);
    // The condition text receives what is left and then the total: 5 for sale with 2 bought pass 3
    // and 5. An ad price swaps the price's icon and amount for the ad icon.
    slot.SetActiveSoldOut(state.soldOut)
        .SetActiveMinLevelLock(state.belowLevel)
        .SetTextMinLevelLock(Localization::Dev(LEVEL_LOCK_TEXT, product->minLevel))
        .SetTextTitle(TitleOf(*product))
        .SetTextPrice(Format("{0:N0}", product->priceCurrencyAmount))
        .SetTextPurchaseCondition(Format(KvUtill::GetPurchaseConditionStringByResetType(product->sellType),
                                         product->sellCount - product->currentPurchasedCount,
                                         product->sellCount))
        .SetTextPercent(Format("{0}%", product->worthValue))
        .SetActivePercentSticker(product->worthValue > 0)
        .SetOnClick(Callback(this, [this, product, state] { OnClickProduct(product, state); }))
        .SetActive(true)
        .SetTimeRoutineToEndTime(product->SellEndTime(), SALE_ENDS_TEXT)
        .SetActiveAdIcon(isAd)
        .SetActivePriceIcon(!isAd)
        .SetActivePriceText(!isAd);
    // Only stock and payment count here; the level has its own lock on the card, set above.
    slot.ButtonPurchase().DoClick(!state.soldOut && CanPayOne(*product));
    const std::vector<Ref<UIItemSlot>>& icons = slot.UIItemSlots();
    // Icons beyond the deal's goods are hidden, and goods beyond the icons are not drawn: four
    // icons and two goods leave the last two off.
    for (size_t icon = 0; icon < icons.size(); ++icon) {
        const bool hasGoods = icon < product->mailBundles.size();
        icons[icon]->GetNode().SetActive(hasGoods);
        if (!hasGoods) {
            continue;
        }
        const vantel::MailBundleDto& goods = product->mailBundles[icon];
        // The click callback holds its own copy of the goods, so it does not depend on the product
        // record.
        icons[icon]->SetUI(
            goods.itemId, Decimal(goods.itemCount),
            [goods](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(goods); },
            static_cast<MailType>(goods.mailType));
    }
}

void UITimedealPopup::OnClickProduct(std::shared_ptr<Product> product, CardState state) {
    if (state.soldOut) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    if (state.belowLevel) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(BELOW_LEVEL_TEXT, product->minLevel));
        return;
    }
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Both ends belong to the sale: a click at exactly the start or end time still passes. Outside
    // it the popup closes, and the next opening fetches the deals anew.
    if (product->SellStartTime() > now || product->SellEndTime() < now) {
        OnClickClose();
        return;
    }
    if (!CanPayOne(*product)) {
        CommonUI::ShowLackOfResourceNotice(product->priceCurrencyId, false);
        return;
    }
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    if (!confirm) {
        return;
    }
    PushPanel(*confirm);
    // The callback holds the product by shared pointer, so the purchase keeps its record even if a
    // new fetch empties the cache while the player chooses an amount.
    confirm->SetUI(
        CommonProductDto(*product),
        Callback(this, [this, product](int amount) { (void)AsyncPurchaseTimeDealProduct(product, amount); }),
        1, MaxUnitsOf(*product));
}

Task<std::optional<ResponsePurchaseTimeDealProduct>> UITimedealPopup::AsyncPurchaseTimeDealProduct(
    std::shared_ptr<Product> targetDto, int amount) {
    // The lock lives in the coroutine's frame, so it is held across the waits and released on each
    // way out.
    const InputLock lock(true);
    const int productId = targetDto->id;
    ResponseSuccessCodeBase answer;
    if (IsAdPriced(*targetDto)) {
        const AdPayment payment = co_await PayWithAd();
        // Nothing is sent to the server after a failed ad, and the empty result tells this apart
        // from a refusal with a code.
        if (!payment.rewardAllowed) {
            co_return std::nullopt;
        }
        answer = co_await Calls().AsyncPostPurchaseTimeDealProduct(productId, amount);
    } else {
        // The card checked one unit, so the whole amount is checked here. The cast comes before
        // the multiplication: 30,000,000 times 99 is 2,970,000,000, more than 32 signed bits hold.
        const int64_t total = static_cast<int64_t>(targetDto->priceCurrencyAmount) * amount;
        if (!Holds(targetDto->priceCurrencyId, total)) {
            UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_TEXT);
            ResponsePurchaseTimeDealProduct refused;
            refused.successCode = EventShopPurchase::NOT_SENT_CODE;
            co_return refused;
        }
        // The request is handed over as a callback, which leaves its sending to PayAndPost; it
        // captures plain numbers and needs neither the popup nor the product.
        answer = co_await EventShopPurchase::PayAndPost(
            {.productId = productId,
             .priceItemId = targetDto->priceCurrencyId,
             .unitPrice = targetDto->priceCurrencyAmount,
             .quantity = amount,
             .source = LogSourceType::time_deal,
             .analyticsName = ANALYTICS_PREFIX + Localization::GetForceLanguageValue(
                                                     LocalizationLanguage::Korean, targetDto->nameLmk),
             .uploadsLocalSpend = true},
            [productId, amount] { return PostPurchase(productId, amount); });
    }
    // Both ways of paying meet here, and only the success code is taken over into the result.
    ResponsePurchaseTimeDealProduct result;
    result.successCode = answer.successCode;
    if (answer.successCode != 0) {
        // A deal may sell out or end on the server while its card still shows it.
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        co_return result;
    }

    UINoticeManager::ShowDefaultNotice(BOUGHT_TEXT);
    // Raised in the shared record, so the sort below already sees a deal that has just sold out
    // and moves it to the end before the list is drawn again.
    targetDto->currentPurchasedCount += amount;
    // The goods wait in the mailbox, as a check of the mail would find after a start of the game too.
    MailRedDot::NeedRedDot = true;
    ShowMailDot();
    SortingTimeDealProduct();
    _redgemProductSlotsScrollView->Refresh(false);
    // The log takes the tab name at a fixed language index, so it does not vary with the player's
    // language. A tag "sale" and id 12 are logged as "sale_12".
    const std::string tab = GameExtensions::GetLocalizedStringOnArray(targetDto->localizedTabNames, KOREAN);
    FirebaseLogger::Instance().LogTimeDealPurchase(productId, Format("{0}_{1}", targetDto->tag, productId),
                                                   tab, targetDto->priceCurrencyId,
                                                   targetDto->priceCurrencyAmount, amount);
    co_return result;
}

}  // namespace ember
