/*
 * Supplies the common parts of a popup that sells a timed package: the gem bar, the remaining
 * time, the sticker, the two price layouts and the app store purchase. A derived offer calls the
 * protected helpers with its own data and answers through OnClickPurchase, OnRemainTimeOver and
 * OnOfferClosed. The gem bar follows the panel's opening, minimizing, maximizing and closing,
 * while the remaining time runs in a slot of its own until it ends, is restarted or the popup
 * closes.
 */
#include "screens/timed_offers/TimedOfferPopup.h"

#include <memory>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Callback.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/hud/PopupStatusBar.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

constexpr double TICK_SECONDS = 1;

}  // namespace

void TimedOfferPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textRemainTime", _textRemainTime);
    b("_goSticker", _goSticker);
    b("_textStickerPercent", _textStickerPercent);
    b("_buttonPurchase", _buttonPurchase);
    b("_buttonClose", _buttonClose);
    b("_goCurrencyPrice", _goCurrencyPrice);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_imageBaseCost", _imageBaseCost);
    b("_textBaseCost", _textBaseCost);
    b("_goCashPrice", _goCashPrice);
    b("_textPrice", _textPrice);
    b("_textBasePrice", _textBasePrice);
}

void TimedOfferPopup::OnOpen() {
    // Opening shares the maximize path, so the gem bar is set up in one place for both.
    OnMaximize();
}

void TimedOfferPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {GameVariables::GemItemId});
}

void TimedOfferPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void TimedOfferPopup::OnClose() {
    PopupStatusBar::Hide(*this);
    // Stopped before OnOfferClosed, so OnRemainTimeOver cannot arrive from a popup that has
    // already closed.
    _remainTimeRoutine.StopAndClear();
    OnOfferClosed();
}

void TimedOfferPopup::BindButtonsOnce() {
    // The flag lets a derived popup call this every time it fills itself without binding the
    // buttons again.
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, &TimedOfferPopup::OnBackBtnClick);
    _buttonPurchase->SetOnClick(this, &TimedOfferPopup::OnClickPurchase);
}

void TimedOfferPopup::StartRemainTime(TextId format, TimeSpan left) {
    // The old count is stopped even when no new one can start, so a popup that is not in view
    // never keeps counting for a former offer. In that case OnRemainTimeOver is not called either,
    // and the count has to be started again once the popup is shown.
    _remainTimeRoutine.StopAndClear();
    if (ActiveInHierarchy()) {
        StartRoutine(_remainTimeRoutine, RemainTimeRoutine(format, left));
    }
}

Routine TimedOfferPopup::RemainTimeRoutine(TextId format, TimeSpan left) {
    // A fixed end keeps the waits from adding up to a drift, since each pass measures against the
    // clock instead of subtracting a tick. A `left` of zero or less skips the loop and goes
    // straight to OnRemainTimeOver.
    const DateTime end = TimeManager::ServerTimeKstNow() + left;
    while (end - TimeManager::ServerTimeKstNow() > TimeSpan{}) {
        _textRemainTime->SetText(
            Localization::Dev(format, CommonUI::GetRemainTimeText(end - TimeManager::ServerTimeKstNow())));
        // The end is noticed only after a wait: with 0.3 seconds left, OnRemainTimeOver comes
        // about 0.7 seconds late.
        co_await WaitSeconds(TICK_SECONDS);
    }
    OnRemainTimeOver();
}

void TimedOfferPopup::ShowSticker(bool shown, const std::string& text) {
    _goSticker->SetActive(shown);
    _textStickerPercent->SetText(text);
}

void TimedOfferPopup::ShowCurrencyPrice(int priceId, Decimal cost, Decimal baseCost) {
    // Both price methods set both nodes, so a popup refilled with the other kind of price never
    // shows the two layouts together.
    _goCurrencyPrice->SetActive(true);
    _goCashPrice->SetActive(false);
    CommonUI::SetCostImage(_imageCost, priceId);
    CommonUI::SetCostImage(_imageBaseCost, priceId);
    CommonUI::SetCostText(_textCost, cost);
    CommonUI::SetCostText(_textBaseCost, baseCost);
}

void TimedOfferPopup::ShowCashPrice(const std::string& price, const std::string& basePrice) {
    _goCurrencyPrice->SetActive(false);
    _goCashPrice->SetActive(true);
    _textPrice->SetText(price);
    _textBasePrice->SetText(basePrice);
}

void TimedOfferPopup::BuyInStore(const std::string& productId, std::function<void(bool)> finished) {
    // The callback outlives this method, so it shares ownership of the lock and keeps it alive
    // until the store answers.
    auto lock = std::make_shared<InputLock>();
    QXIAPManager::Instance().TryBuyProduct(
        productId, false, Callback(this, [lock, finished = std::move(finished)](bool isSuccess) {
            // Released first, so `finished` runs without this lock, whether the purchase succeeded
            // or not.
            lock->Release();
            finished(isSuccess);
        }));
}

}  // namespace ember
