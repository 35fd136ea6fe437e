/*
 * Sells the summon event's products and shows the time left until the shop closes. A show either
 * reuses the product list read earlier the same day for the same event or reads it again, then
 * sorts it, draws the cards and starts the countdown. The cards address the cached list by index,
 * so whatever changes or sorts that list must redraw them. A tap is checked again before the
 * confirm popup opens, and the purchase that follows updates the cached counts itself instead of
 * reading the list anew. Goods arrive by mail, so the page also keeps the mail dot up to date.
 */
#include "screens/summon_events/SummonEventContentShop.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/ports/Session.h"
#include "core/texts/LanguageTexts.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/store/CommonProductDto.h"
#include "screens/store/EventShopPurchase.h"
#include "screens/store/UITimedealProductSlot.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "sdk/web/Unanswered.h"
#include "services/analytics/FirebaseLogger.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailRedDot.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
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

using vantel::ResponseSuccessCodeBase;
using vantel::TimeDealProductDto;

constexpr TextId SHOP_CLOSED_TEXT{9167};
constexpr TextId SOLD_OUT_TEXT{9123};
constexpr TextId LEVEL_LOCK_TEXT{12614};
constexpr TextId BELOW_LEVEL_TEXT{11809};
constexpr TextId NOT_ENOUGH_TEXT{8945};
constexpr TextId BOUGHT_TEXT{9682};
constexpr TextId PURCHASE_FAILED_TEXT{9535};
constexpr TextId SALE_ENDS_TEXT{8228};
constexpr TextId SHOP_OPEN_TEXT{9163};
constexpr TextId SHOP_OVER_TEXT{9470};
/// Products that are sold out sort after every product on sale.
constexpr int SOLD_OUT_SORT_OFFSET = 100000;
/// The most units of one purchase of a product without a limit that names none.
constexpr int UNLIMITED_MOST = 99;
// Also the longest the cards wait, while the page is shown, before they follow a sale that has
// started or ended.
constexpr double COUNTDOWN_STEP_SECONDS = 1;
constexpr const char* ANALYTICS_PREFIX = "[소환이벤트]_";
constexpr const char* PURCHASE_ACTION = "purchase";

// A product without a row in the table gets 0 and so sorts ahead of those with a positive order.
int SortingOrderOf(const TimeDealProductDto& product) {
    const vantel::SummonEventProductData* row =
        SharedData().summonEventShopProductData.Find(&vantel::SummonEventProductData::id, product.id);
    return row ? row->sortingOrder : 0;
}

/// The server sells from the start up to, but not at, the end.
bool IsOnSale(const TimeDealProductDto& product, DateTime now) {
    return product.SellStartTime() <= now && now < product.SellEndTime();
}

bool Holds(int64_t itemId, int64_t amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

/// The name in the player's language where the server gives names, with its line breaks.
std::string TitleOf(const TimeDealProductDto& product) {
    const std::string localized = GameExtensions::GetLocalizedStringOnArray(product.localizedNames);
    // An empty result means there is no usable name from the server, and the text table's name is
    // used as it stands.
    if (localized.empty()) {
        return Localization::Dev(product.nameLmk);
    }
    // The server's text carries a line break as two characters, a backslash and an n; they become
    // one real line break.
    return Replace(localized, "\\n", "\n");
}

}  // namespace

REGISTER_COMPONENT(SummonEventContentShop);

void SummonEventContentShop::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textRemainTime", _textRemainTime);
    b("_scrollProduct", _scrollProduct);
    b("_buttonClose", _buttonClose);
    b("_buttonMail", _buttonMail);
    b("_mailRedDot", _mailRedDot);
    b("_imageSubThumbnail", _imageSubThumbnail);
}

void SummonEventContentShop::Show(int eventId, std::function<void()> onShown) {
    Task<> showing = AsyncShow(eventId, std::move(onShown));
}

Task<> SummonEventContentShop::AsyncShow(int eventId, std::function<void()> onShown) {
    ShownReport shown(std::move(onShown));
    // Checked before the cached list is considered, so a list read while the shop was open cannot
    // bring the page up after closing. The caller still gets its report, or it would go on
    // waiting.
    if (!UISummonEventPanel::IsOnEventShopDuration()) {
        UINoticeManager::ShowDefaultNotice(SHOP_CLOSED_TEXT);
        Close();
        shown.Report();
        co_return;
    }
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        _imageSubThumbnail->SetSprite(panel->GetSubThumbnailSprite());
    }
    // A list that could not be read shows nothing, so the next look reads it again.
    const bool wasRead = CachedSummonEventProduct && CachedSummonEventProduct->successCode == 0;
    // Reuse needs all three: the same day, the same event and an answer with code 0. A list read
    // for event 7 is read again for event 8, and also for event 7 once the day has changed.
    if (!SummonEventTimes::IsAnotherDay(_lastCheckTime) && eventId == _targetSummonEventId && wasRead) {
        GetNode().SetActive(true);
        ShowList(true);
        CheckTheMail();
        // The countdown ended with the page's hiding.
        RestartRoutine(timerRoutine, TimerRoutine());
        shown.Report();
        co_return;
    }
    // The path above can skip this, because a list that was read means the buttons were wired on
    // an earlier show. Wiring again replaces the handlers and does not add second ones.
    WireButtons();
    // The event and the time are noted before the answer is known. If the read fails they stay,
    // but the failed code in the cache still forces a new read.
    _targetSummonEventId = eventId;
    TargetSummonEventData = SharedData().summonEventData.Find(&vantel::SummonEventData::id, eventId);
    _lastCheckTime = TimeManager::ServerTimeKstNow();
    // An event without a row in the table gets an empty title, and the shop goes on loading.
    _textTitle->SetText(TargetSummonEventData ? Localization::Dev(TargetSummonEventData->eventNameLmk) : "");
    {
        // The braces limit the lock to the request: input comes back as soon as the answer is in,
        // before a refusal is handled or the list is built.
        const InputLock lock(true);
        CachedSummonEventProduct = co_await vantel::RefusedWhenUnanswered(
            QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEventPurchase(eventId));
    }
    // On a refusal the page is not switched on and the countdown is not started; the panel decides
    // what happens next.
    if (CachedSummonEventProduct->successCode != 0) {
        shown.Report();
        if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
            panel->OnPageRefused();
        }
        co_return;
    }
    // Sorted before the scroll view is set up, since a slot's index is the product's position in
    // this list.
    SortProduct();
    _scrollProduct->Init<UITimedealProductSlot>(this, &SummonEventContentShop::OnUpdateProductSlot,
                                                &SummonEventContentShop::GetProductSlotCount);
    // Switched on before the countdown starts, because the countdown does not outlive a hidden
    // page.
    GetNode().SetActive(true);
    ShowList(true);
    CheckTheMail();
    RestartRoutine(timerRoutine, TimerRoutine());
    shown.Report();
}

void SummonEventContentShop::WireButtons() {
    _buttonClose->ReplaceOnClick(this, [this] { Close(); });
    // The mailbox clears what waits there once it finds nothing left, and the dot follows.
    _buttonMail->ReplaceOnClick(this, [] { PushPanel<UIMailInfoPopup>(); });
}

void SummonEventContentShop::ShowMailRedDot() {
    // Goods wait in the mailbox: its dot shows whatever the red-dot option says.
    const bool isMailWaiting = *MailRedDot::NeedRedDot;
    // Both the node and its image are set, so that an image switched off by itself cannot keep the
    // dot dark.
    _mailRedDot->GetNode().SetActive(isMailWaiting);
    if (Image* icon = _mailRedDot->GetComponent<Image>()) {
        icon->SetEnabled(isMailWaiting);
    }
}

void SummonEventContentShop::CheckTheMail() {
    ShowMailRedDot();
    // The main view looks for mail only now and then, and not yet just after a start of the game: the shop
    // asks too, so that goods bought before the start light the dot.
    if (!*MailRedDot::NeedRedDot) {
        CheckMailIfLoaded();
    }
}

// Draws the cards again from the cached list; true also returns to the top, false keeps the
// player's place. Before the first successful read the scroll view is not set up and nothing
// happens.
void SummonEventContentShop::ShowList(bool resetPosition) {
    if (_scrollProduct->IsInit()) {
        _scrollProduct->Refresh(resetPosition);
    }
}

void SummonEventContentShop::Hide() {
    GetNode().SetActive(false);
}

void SummonEventContentShop::Redraw() {
    // A hidden page can skip this: the next show refreshes both the list and the dot.
    if (GetNode().ActiveSelf()) {
        ShowList(false);
        ShowMailRedDot();
    }
}

void SummonEventContentShop::OnReset() {
    if (_scrollProduct->IsInit()) {
        _scrollProduct->MoveTo(0);
    }
}

// Serves the close button and a show that finds the shop closed. The page hides itself even when
// the panel is gone.
void SummonEventContentShop::Close() {
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        panel->HideTopBar();
        panel->ResetAllPanel();
        panel->CloseWithAbove();
    }
    Hide();
}

void SummonEventContentShop::SortProduct() {
    if (!CachedSummonEventProduct) {
        return;
    }
    // Sold-out products get 100000 added: one with order 5 sorts as 100005, behind an unsold one
    // with order 300. This holds only while the table's orders stay below the offset. The sort is
    // not stable, so products with equal orders may change places.
    std::ranges::sort(CachedSummonEventProduct->purchases, {}, [](const TimeDealProductDto& product) {
        return SortingOrderOf(product) + (product.IsSoldOut() ? SOLD_OUT_SORT_OFFSET : 0);
    });
}

int SummonEventContentShop::GetProductSlotCount() const {
    return CachedSummonEventProduct ? static_cast<int>(CachedSummonEventProduct->purchases.size()) : 0;
}

void SummonEventContentShop::OnUpdateProductSlot(int index, UITimedealProductSlot& slot) {
    // The list can be missing or shorter than the index asked for; the slot is then left as it
    // was.
    if (index < 0 || index >= GetProductSlotCount()) {
        return;
    }
    // A reference into the cached list, good only during this call. What a click needs later is
    // captured by value.
    const TimeDealProductDto& product = CachedSummonEventProduct->purchases[index];
    CommonUI::SetCostImage(Ref(&slot.ImagePrice()), product.priceCurrencyId);
    // Sold out and below level are fixed into the click handler as drawn, so a change in either
    // needs a redraw to take effect. Price and sale time are looked up again at the click.
    const bool soldOut = product.IsSoldOut();
    const bool affordable = Holds(product.priceCurrencyId, product.priceCurrencyAmount);
    const bool belowLevel = UserInfoManager::Instance().Character().GetUserLevel() < product.minLevel;
    // The purchase condition gets what is left and then the limit: with 3 of 5 bought, the text is
    // given 2 and 5.
    slot.SetActiveSoldOut(soldOut)
        .SetActiveMinLevelLock(belowLevel)
        .SetTextMinLevelLock(Localization::Dev(LEVEL_LOCK_TEXT, product.minLevel))
        .SetTextTitle(TitleOf(product))
        .SetTextPrice(Format("{0:N0}", product.priceCurrencyAmount))
        .SetTextPurchaseCondition(Format(KvUtill::GetPurchaseConditionStringByResetType(product.sellType),
                                         product.sellCount - product.currentPurchasedCount,
                                         product.sellCount))
        .SetOnClick(Callback(
            this, [this, index, soldOut, belowLevel] { OnClickProduct(index, soldOut, belowLevel); }))
        .SetActive(true)
        .SetTimeRoutineToEndTime(product.SellEndTime(), SALE_ENDS_TEXT);
    const bool buyable =
        IsOnSale(product, TimeManager::ServerTimeKstNow()) && UISummonEventPanel::IsOnEventShopDuration();
    // True only if one unit can be paid, the product is not sold out, its sale is running and the
    // shop is open. The level is left out, as the card has its own lock for it.
    slot.ButtonPurchase().DoClick(affordable && !soldOut && buyable);
    const std::vector<Ref<UIItemSlot>>& icons = slot.UIItemSlots();
    // Goes over the icons and not the goods: with 5 icons and 3 goods, the last two are switched
    // off so they cannot show a previous product's goods. Goods beyond the number of icons are not
    // drawn.
    for (size_t icon = 0; icon < icons.size(); ++icon) {
        const bool hasGoods = icon < product.mailBundles.size();
        icons[icon]->GetNode().SetActive(hasGoods);
        if (!hasGoods) {
            continue;
        }
        const vantel::MailBundleDto& goods = product.mailBundles[icon];
        // The click handler keeps its own copy of the goods, since the cached list may be sorted
        // or replaced before the tap.
        icons[icon]->SetUI(
            goods.itemId, Decimal(goods.itemCount),
            [goods](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(goods); },
            static_cast<MailType>(goods.mailType));
        // A card may have fewer glows than icons.
        if (icon < slot.UIGlowSlots().size()) {
            GameExtensions::SetActiveGlow(*slot.UIGlowSlots()[icon], goods);
        }
    }
}

// The first check that fails picks the notice, so the order matters: a sold-out product the player
// also cannot afford is reported as sold out.
void SummonEventContentShop::OnClickProduct(int index, bool soldOut, bool belowLevel) {
    if (index >= GetProductSlotCount()) {
        return;
    }
    // Copied, because the confirm popup's callback uses it later, when the cached list may have
    // changed.
    const TimeDealProductDto product = CachedSummonEventProduct->purchases[index];
    if (soldOut) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    if (belowLevel) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(BELOW_LEVEL_TEXT, product.minLevel));
        return;
    }
    // A card outside its sale, or of a shop that has closed, says so; the shop's other cards stay in view.
    const DateTime now = TimeManager::ServerTimeKstNow();
    if (!IsOnSale(product, now)) {
        UINoticeManager::ShowDefaultNotice(CommonUI::OffSaleText(product.SellStartTime(), now));
        return;
    }
    if (!UISummonEventPanel::IsOnEventShopDuration()) {
        UINoticeManager::ShowDefaultNotice(SHOP_CLOSED_TEXT);
        return;
    }
    // Covers the price of one unit only; the chosen amount is checked again when the purchase
    // starts.
    if (!Holds(product.priceCurrencyId, product.priceCurrencyAmount)) {
        CommonUI::ShowLackOfResourceNotice(product.priceCurrencyId, false);
        return;
    }
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    if (!confirm) {
        return;
    }
    // A value below 1 means the product names no most: 0 gives 99, while 5 stays 5.
    const int unlimitedMost = product.quantityPerPurchase < 1 ? UNLIMITED_MOST : product.quantityPerPurchase;
    const int limit = EventShopPurchase::QuantityLimit(product.sellType, product.sellCount,
                                                       product.currentPurchasedCount, unlimitedMost);
    // The popup's range starts at 1, so its upper end must not fall below that: a limit of 0 still
    // gives 1.
    const int most = limit < 1 ? 1
                               : EventShopPurchase::MaxQuantity(product.priceCurrencyId,
                                                                product.priceCurrencyAmount, limit);
    PushPanel(*confirm);
    confirm->SetUI(CommonProductDto(product),
                   Callback(this,
                            [this, product](int amount) {
                                // The answer is not used here; the purchase shows its own notices
                                // for success and failure.
                                Task<ResponseSuccessCodeBase> buy =
                                    AsyncPurchaseSummonEventProduct(product, amount);
                            }),
                   1, most);
}

// The product is taken by value, so it stays valid in the coroutine across the wait for the
// server, whatever happens to the cached list meanwhile.
Task<ResponseSuccessCodeBase> SummonEventContentShop::AsyncPurchaseSummonEventProduct(
    TimeDealProductDto product, int amount) {
    // Widened before multiplying: 30,000,000 times 99 is 2,970,000,000, more than a 32-bit int can
    // hold.
    const int64_t total = static_cast<int64_t>(product.priceCurrencyAmount) * amount;
    // Too little for the whole amount ends here with the code for a purchase that was not sent,
    // before anything is paid or posted.
    if (!Holds(product.priceCurrencyId, total)) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_TEXT);
        co_return ResponseSuccessCodeBase{.successCode = EventShopPurchase::NOT_SENT_CODE};
    }
    const int productId = product.id;
    // Takes the unit price and the quantity, not the total. The analytics name is forced to Korean
    // so that a product logs under one name in every player language.
    const ResponseSuccessCodeBase answer = co_await EventShopPurchase::PayAndPost(
        {.productId = productId,
         .priceItemId = product.priceCurrencyId,
         .unitPrice = product.priceCurrencyAmount,
         .quantity = amount,
         .source = LogSourceType::draw_event,
         .analyticsName = ANALYTICS_PREFIX +
                          Localization::GetForceLanguageValue(LocalizationLanguage::Korean, product.nameLmk),
         .uploadsLocalSpend = true},
        [productId, amount] {
            return QXVantelManager::Instance().Of<SummonEventCalls>().AsyncPostSummonEventPurchase(productId,
                                                                                                   amount);
        });
    // Leaves the cached counts, the order and the mail dot untouched, since nothing was bought.
    if (answer.successCode != 0) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        co_return answer;
    }
    UINoticeManager::ShowDefaultNotice(BOUGHT_TEXT);
    if (CachedSummonEventProduct) {
        auto& products = CachedSummonEventProduct->purchases;
        // Looked up by id and not by the tapped index, as the list may have been sorted or
        // replaced during the wait. With 3 of 5 bought, buying 2 more makes the count 5 and the
        // card shows 0 left. A product no longer listed is skipped.
        if (const auto bought = std::ranges::find(products, productId, &TimeDealProductDto::id);
            bought != products.end()) {
            bought->currentPurchasedCount += amount;
        }
    }
    // Comes after the new count, so that a product now sold out moves to the end, and before the
    // redraw below, which reads the new positions.
    SortProduct();
    // The goods are mailed, as a check of the mail would find after a start of the game too.
    MailRedDot::NeedRedDot = true;
    ShowMailRedDot();
    ShowList(false);
    // Only the log entry depends on the event being active; the purchase is already complete and
    // shown.
    if (const vantel::ActiveSummonEventDto* event =
            UISummonEventListPopup::ActiveEventOf(_targetSummonEventId)) {
        const std::string eventName =
            TargetSummonEventData ? Localization::Dev(TargetSummonEventData->eventNameLmk) : std::string{};
        FirebaseLogger::Instance().LogEventAction(eventName, PURCHASE_ACTION, product.mailBundles, event->id);
    }
    co_return answer;
}

// Counts by sale time alone, so sold-out products are included. The countdown compares this number
// to notice a sale that starts or ends.
int SummonEventContentShop::ProductsOnSale() const {
    if (!CachedSummonEventProduct) {
        return 0;
    }
    const DateTime now = TimeManager::ServerTimeKstNow();
    return static_cast<int>(
        std::ranges::count_if(CachedSummonEventProduct->purchases,
                              [now](const TimeDealProductDto& product) { return IsOnSale(product, now); }));
}

Routine SummonEventContentShop::TimerRoutine() {
    int onSale = ProductsOnSale();
    while (true) {
        const TimeSpan left = UISummonEventPanel::SummonEventShopFinishTime - UISummonEventPanel::Now();
        // The shop is over at exactly zero left. The cards are drawn once more so that their
        // buttons follow, and the routine ends; a later show starts a new one.
        if (left <= TimeSpan{}) {
            _textRemainTime->SetText(Localization::Dev(SHOP_OVER_TEXT));
            ShowList(false);
            co_return;
        }
        _textRemainTime->SetText(Localization::Dev(SHOP_OPEN_TEXT, CommonUI::GetRemainTimeText(left)));
        co_await WaitSecondsRealtime(COUNTDOWN_STEP_SECONDS);
        // The cards of a sale that has ended since show it ended.
        if (const int stillOnSale = ProductsOnSale(); stillOnSale != onSale) {
            // The new count becomes the one to compare with, so a drop from 4 to 3 redraws the
            // cards once and not at every step. The redraw keeps the scroll position.
            onSale = stillOnSale;
            ShowList(false);
        }
    }
}

}  // namespace ember
