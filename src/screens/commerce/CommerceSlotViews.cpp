/*
 * Fills the widgets of three kinds of market row from values that the caller has already worked
 * out. Bind ties each widget to its name in the template and has to run before any setter, since
 * the setters use the widgets unchecked. The setters only write, and they return the concrete row
 * so that calls chain. The exception is the standby countdown of a sale row, a routine that keeps
 * rewriting its text until the time is up or the row is told to stop.
 */
#include "screens/commerce/CommerceSlotViews.h"

#include <cmath>

#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewCommerceProductSlot);
REGISTER_COMPONENT(ViewCommerceSaleProductSlot);
REGISTER_COMPONENT(ViewCommerceHistoryProductSlot);

namespace {

constexpr TextId STANDBY_TEXT{15604};
constexpr TextId STANDBY_LEFT_TEXT{22343};
constexpr TextId STANDBY_OVER_TEXT{22344};
constexpr double STANDBY_TICK_SECONDS = 1.0;

}  // namespace

// The base call binds the name, price, item slot, code, lock and detail button; without it the
// inherited setters would have no widgets to write to. The strings must match the names in the
// template.
void ViewCommerceProductSlot::Bind(Bindings& b) {
    CommerceListingRow::Bind(b);
    b("_textExchangeableCount", _textExchangeableCount);
    b("_textSinglePrice", _textSinglePrice);
    b("_textCount", _textCount);
    b("_textMinPrice", _textMinPrice);
    b("_goBlock", _goBlock);
    b("_lockBG", _lockBG);
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetTextExchangeableCount(std::string_view text) {
    _textExchangeableCount->SetText(text);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetTextMinPrice(std::string_view text) {
    _textMinPrice->SetText(text);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetTextSinglePrice(std::string_view text) {
    _textSinglePrice->SetText(text);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetTextCount(std::string_view text) {
    _textCount->SetText(text);
    return *this;
}

// Hides the price but keeps its text. The widget is private to the base row, so it is reached
// through TextPrice().
ViewCommerceProductSlot& ViewCommerceProductSlot::SetActivePrice(bool active) {
    TextPrice().GetNode().SetActive(active);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetActiveExchangeableCount(bool active) {
    _textExchangeableCount->GetNode().SetActive(active);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetActiveCount(bool active) {
    _textCount->GetNode().SetActive(active);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetActiveSinglePrice(bool active) {
    _textSinglePrice->GetNode().SetActive(active);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetActiveMinPrice(bool active) {
    _textMinPrice->GetNode().SetActive(active);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetActiveBlock(bool active) {
    _goBlock->SetActive(active);
    return *this;
}

ViewCommerceProductSlot& ViewCommerceProductSlot::SetActiveLockBG(bool active) {
    _lockBG->SetActive(active);
    return *this;
}

// The three buttons are only bound here. Whoever fills the row attaches their handlers through the
// accessors.
void ViewCommerceSaleProductSlot::Bind(Bindings& b) {
    CommerceListingRow::Bind(b);
    b("_textRemainTime", _textRemainTime);
    b("_textStandby", _textStandby);
    b("_textSettlePrice", _textSettlePrice);
    b("_goTextBack", _goTextBack);
    b("ButtonCancel", ButtonCancel_);
    b("ButtonSettle", ButtonSettle_);
    b("ButtonRetrieve", ButtonRetrieve_);
}

ViewCommerceSaleProductSlot& ViewCommerceSaleProductSlot::SetTextRemainTime(std::string_view text) {
    _textRemainTime->SetText(text);
    return *this;
}

ViewCommerceSaleProductSlot& ViewCommerceSaleProductSlot::SetTextStandby(std::string_view text) {
    _textStandby->SetText(text);
    return *this;
}

ViewCommerceSaleProductSlot& ViewCommerceSaleProductSlot::SetTextSettlePrice(std::string_view text) {
    _textSettlePrice->SetText(text);
    return *this;
}

ViewCommerceSaleProductSlot& ViewCommerceSaleProductSlot::SetActiveTextRemainTime(bool active) {
    _textRemainTime->GetNode().SetActive(active);
    return *this;
}

ViewCommerceSaleProductSlot& ViewCommerceSaleProductSlot::SetActiveTextStandby(bool active) {
    _textStandby->GetNode().SetActive(active);
    return *this;
}

ViewCommerceSaleProductSlot& ViewCommerceSaleProductSlot::SetActiveTextBack(bool active) {
    _goTextBack->SetActive(active);
    return *this;
}

// Meant for switching the countdown off. With true it counts from zero, so a visible row shows the
// text for a finished standby on the first pass.
ViewCommerceSaleProductSlot& ViewCommerceSaleProductSlot::SetRoutineStandbyTime(bool active) {
    return SetRoutineStandbyTime(active, TimeSpan());
}

ViewCommerceSaleProductSlot& ViewCommerceSaleProductSlot::SetRoutineStandbyTime(bool active,
                                                                                TimeSpan remaining) {
    // Stopping the routine matters as much as the text: a countdown still running would write over
    // it at its next tick.
    if (!active) {
        SetTextStandby(Localization::Dev(STANDBY_TEXT));
        _standbyTimeCor.StopAndClear();
        return *this;
    }
    // The old countdown ends even if no new one can start, so a row reused for another product
    // never shows the former one's time. A row hidden at this moment gets no countdown and keeps
    // its text; call again once it is visible.
    _standbyTimeCor.Stop();
    if (GetNode().ActiveInHierarchy()) {
        RestartRoutine(_standbyTimeCor, StandbyTime(remaining));
    }
    return *this;
}

Routine ViewCommerceSaleProductSlot::StandbyTime(TimeSpan remaining) {
    // The end is fixed once and each pass measures against it, so late ticks do not add up to a
    // drift.
    const DateTime end = TimeManager::ServerTimeKstNow() + remaining;
    while (true) {
        const TimeSpan left = GameExtensions::GetLeftTimeSpan(end);
        if (left.TotalSeconds() <= 0) {
            SetTextStandby(Localization::Dev(STANDBY_OVER_TEXT));
            // The routine is about to finish by itself, so its slot is only cleared, not stopped.
            _standbyTimeCor.Clear();
            co_return;
        }
        // Rounded up: each tick lands a frame after its second, and truncating would skip a number.
        const auto seconds = static_cast<int64_t>(std::ceil(left.TotalSeconds()));
        // With 1.98 seconds left this shows 2, and with 0.2 left it shows 1. Zero never appears as
        // a number, because the branch above has already taken that case.
        SetTextStandby(Localization::Dev(STANDBY_LEFT_TEXT, seconds));
        co_await WaitSecondsRealtime(STANDBY_TICK_SECONDS);
    }
}

// Starts from the plain item row, since a finished trade has no code, lock or detail button.
void ViewCommerceHistoryProductSlot::Bind(Bindings& b) {
    CommerceItemRow::Bind(b);
    b("_textTime", _textTime);
    b("_goPurchaseText", _goPurchaseText);
    b("_goSaleText", _goSaleText);
}

ViewCommerceHistoryProductSlot& ViewCommerceHistoryProductSlot::SetTextTime(std::string_view text) {
    _textTime->SetText(text);
    return *this;
}

// Leaves the sale label as it is. The two labels are independent, so a reused row needs both set.
ViewCommerceHistoryProductSlot& ViewCommerceHistoryProductSlot::SetActivePurchaseText(bool active) {
    _goPurchaseText->SetActive(active);
    return *this;
}

ViewCommerceHistoryProductSlot& ViewCommerceHistoryProductSlot::SetActiveSaleText(bool active) {
    _goSaleText->SetActive(active);
    return *this;
}

}  // namespace ember
