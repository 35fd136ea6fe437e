/*
 * Draws one market listing and carries its purchase through. Open keeps the listing in _cache,
 * draws it and pushes the panel, so it has to run before the other steps, which read that field.
 * The confirm button runs TryPurchase, which checks the gems and the bag before it asks the player
 * anything. A public listing goes straight on with an empty password, a secret one through the
 * password prompt, and both meet in ConfirmPurchase. From there Purchase sends the request, books
 * a success in the local item counts and closes the popup.
 */
#include "screens/commerce/UICommercePurchasePopup.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/commerce/CommerceGoods.h"
#include "screens/commerce/CommerceSecretPurchase.h"
#include "screens/commerce/UICommercePanel.h"
#include "screens/items/UIItemSlot.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int DEMON_GEM_ITEM_ID = 20007;
constexpr TextId TRADES_LEFT_TEXT{15259};
constexpr TextId ORB_WARNING_TEXT{15551};
constexpr TextId CURRENCY_WARNING_TEXT{20662};
constexpr TextId SECRET_TRADES_LEFT_TEXT{22169};
constexpr TextId SECRET_PURCHASE_TEXT{22180};
constexpr TextId PURCHASE_TEXT{15552};
constexpr TextId CONFIRM_PURCHASE_TEXT{15553};
constexpr TextId ORB_BOUGHT_TEXT{15608};
constexpr TextId CURRENCY_BOUGHT_TEXT{20820};
constexpr TextId PURCHASE_FAILED_TEXT{15609};
constexpr TextId BAG_FULL_TEXT{15546};
constexpr const char* PRICE_FORMAT = "{0:#,0.##}";
constexpr const char* COUNT_FORMAT = "{0:N0}";
constexpr int ROOM_FOR_ONE = 1;
constexpr float TICK_SECONDS = 1;

using Player::Commerce;

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

void RedrawMarket() {
    // Does nothing unless the market panel exists and is on the panel stack, as this popup's
    // closing says nothing about what lies under it.
    Ref<UICommercePanel> market = UIManagedPanel::Get<UICommercePanel>();
    if (market && UIPanelStackManager::Instance().Contains(*market)) {
        market->InitSearchProduct();
    }
}

}  // namespace

REGISTER_COMPONENT(UICommercePurchasePopup);

void UICommercePurchasePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textName", _textName);
    b("_itemSlot", _itemSlot);
    b("_texCost", _texCost);
    b("_texObtain", _texObtain);
    b("_textMinPrice", _textMinPrice);
    b("_textAvgPrice", _textAvgPrice);
    b("_textLastPrice", _textLastPrice);
    b("_goSinglePrice", _goSinglePrice);
    b("_textSinglePrice", _textSinglePrice);
    b("_goExchangeableCount", _goExchangeableCount);
    b("_textExchangeableCount", _textExchangeableCount);
    b("_textWarning", _textWarning);
    b("_buttonConfirm", _buttonConfirm);
    b("_textConfirm", _textConfirm);
    b("_secretTradeRect", _secretTradeRect);
    b("_secretTradeCnt", _secretTradeCnt);
    b("_secretTradeInitTime", _secretTradeInitTime);
    b("_lockIcon", _lockIcon);
}

/// Closing over the market redraws its rows, whose password locks may have changed here.
void UICommercePurchasePopup::Open(std::shared_ptr<Player::CommerceProductCache> cache) {
    _cache = std::move(cache);
    SetUI();
    PushPanel(*this, {}, {.onClose = [] { RedrawMarket(); }});
}

void UICommercePurchasePopup::SetUI() {
    Redraw();
    if (_cache && _cache->IsSecret()) {
        // The countdown starts here and not in Redraw, so redrawing the labels does not set it
        // back.
        RestartRoutine(_leftTimeCor,
                       IeUpdateTimeText(CommerceGoods::TimeLeftUntil(*Commerce::nextSecretBuyResetTime)));
    }
}

void UICommercePurchasePopup::Redraw() {
    if (!_cache) {
        return;
    }
    const Player::CommerceProductCache& product = *_cache;
    // Both rows are hidden first and one branch below shows its own, so a popup reused for the
    // other kind keeps no row of the listing before.
    _goSinglePrice->SetActive(false);
    _goExchangeableCount->SetActive(false);
    _textName->SetText(CommerceGoods::NameOf(product));
    CommerceGoods::ShowIn(*_itemSlot, product);
    if (product.IsOrb()) {
        // An orb listing that carries no orb data reads as 0 trades left.
        const int tradesLeft = product.GetOrbCache() ? product.GetOrbCache()->ExchangeableCount() : 0;
        _goExchangeableCount->SetActive(true);
        _textExchangeableCount->SetText(Localization::Dev(TRADES_LEFT_TEXT, tradesLeft));
        _textWarning->SetText(Localization::Dev(ORB_WARNING_TEXT));
    } else {
        _goSinglePrice->SetActive(true);
        _textSinglePrice->SetText(Format(PRICE_FORMAT, product.UnitPrice()));
        _textWarning->SetText(Localization::Dev(CURRENCY_WARNING_TEXT));
    }
    _texCost->SetText(Format(COUNT_FORMAT, product.Price()));
    _texObtain->SetText(Format(COUNT_FORMAT, Items().GetItemCount(DEMON_GEM_ITEM_ID)));
    _textMinPrice->SetText(Format(PRICE_FORMAT, product.MinPrice()));
    _textAvgPrice->SetText(Format(PRICE_FORMAT, product.AvgPrice()));
    _textLastPrice->SetText(Format(PRICE_FORMAT, product.LastPrice()));
    if (product.IsSecret()) {
        ShowSecretTrade();
    }
    _textConfirm->SetText(Localization::Dev(product.IsSecret() ? SECRET_PURCHASE_TEXT : PURCHASE_TEXT));
    _lockIcon->SetActive(product.IsSecret());
    // The counter is kept for the private listing, but the box stays out of the way of the prices.
    _secretTradeRect->SetActive(false);
    _buttonConfirm->ReplaceOnClick(this, [this] { TryPurchase(); });
}

void UICommercePurchasePopup::ShowSecretTrade() {
    const int limit = *Commerce::secretBuyCountLimit;
    // With a limit of 5 and 2 purchases made, the text is given 3 and 5.
    _secretTradeCnt->SetText(
        Localization::Dev(SECRET_TRADES_LEFT_TEXT, limit - *Commerce::secretBuyCount, limit));
}

Routine UICommercePurchasePopup::IeUpdateTimeText(TimeSpan timeLeft) {
    // The end is fixed once and the rest is measured against the server's clock on each pass, so
    // late ticks do not add up. With 90 seconds left, a first wake after 1.3 seconds shows 88.7,
    // not 89.
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        // A rest of zero or less writes the text for an empty span and ends the routine, so the
        // label never shows a negative time.
        if (left.Ticks() <= 0) {
            _secretTradeInitTime->SetText(CommerceGoods::ResetText(TimeSpan()));
            co_return;
        }
        _secretTradeInitTime->SetText(CommerceGoods::ResetText(left));
        co_await WaitSecondsRealtime(TICK_SECONDS);
    }
}

void UICommercePurchasePopup::TryPurchase() {
    // This comes before the password prompt, so that a player who cannot pay is not asked for one.
    if (!Items().CheckItemEnough(DEMON_GEM_ITEM_ID, Decimal(_cache->Price()))) {
        CommonUI::ShowLackOfResourceNotice(DEMON_GEM_ITEM_ID);
        return;
    }
    // A bought currency never goes into the bag, but the bag must still have room, as for an orb.
    if (Player::Orb::CheckBagCapacityIsFull(ROOM_FOR_ONE)) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(BAG_FULL_TEXT, Player::Orb::LeftBagCapacities()));
        return;
    }
    if (!_cache->IsSecret()) {
        ConfirmPurchase({});
        return;
    }
    // With a limit of 3, a count of 2 still leads to the prompt, while a count of 3 gets the
    // explanation instead.
    if (*Commerce::secretBuyCount < *Commerce::secretBuyCountLimit) {
        CommerceSecretPurchase::AskPassword(_cache,
                                            Callback(this, &UICommercePurchasePopup::ConfirmPurchase));
    } else {
        CommerceSecretPurchase::ExplainLimit();
    }
}

void UICommercePurchasePopup::ConfirmPurchase(std::string password) {
    // The lambda holds its own copy of the password, as the tap comes after this method has
    // returned. Nothing is sent until that tap.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_PURCHASE_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, password] { (void)Purchase(password); })});
}

Task<> UICommercePurchasePopup::Purchase(std::string password) {
    // This local pointer keeps the listing alive across the wait. The charge below is also for the
    // product that was requested, even if _cache has been given another one meanwhile.
    const std::shared_ptr<Player::CommerceProductCache> product = _cache;
    const vantel::ResponseCommercePurchase res = co_await product->TryPurchase(std::move(password));
    if (res.IsSuccess()) {
        // The gems are deducted locally only after a success, so a failed request leaves the count
        // as it was.
        Items().UseItem(DEMON_GEM_ITEM_ID, Decimal(product->Price()), LogSourceType::commerce_purchase);
        if (product->IsOrb()) {
            (void)Player::Orb::AsyncGetOrbList();
            UINoticeManager::ShowDefaultNotice(Localization::Dev(ORB_BOUGHT_TEXT));
        } else {
            // A currency is added to the local count by the listing's amount, whereas for an orb
            // the list is requested again.
            Items().AddItemCount(product->CurrencyKey(), Decimal(product->Amount()),
                                 LogSourceType::commerce_purchase);
            UINoticeManager::ShowDefaultNotice(Localization::Dev(CURRENCY_BOUGHT_TEXT));
        }
    } else {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(PURCHASE_FAILED_TEXT));
    }
    // Success and failure both end here, so after a failure the player has to open the listing
    // again to retry.
    Commerce::OnSearch();
    CloseWithAbove();
}

}  // namespace ember
