/*
 * Gives a shop one small setter for each part of a product card, and each returns the card so that
 * calls can be chained. A setter changes only its own part, so a card that is filled again keeps
 * whatever the new fill does not set. The one thing that runs on its own is the countdown, which
 * starts only while the card is active in the scene, so the card has to be shown before the end
 * time is set.
 */
#include "screens/store/UITimedealProductSlot.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

constexpr TextId SALE_OVER_TEXT{12400};
constexpr double COUNTDOWN_STEP_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UITimedealProductSlot);

void UITimedealProductSlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_goTextTitle", _goTextTitle);
    b("_textPurchaseCondition", _textPurchaseCondition);
    b("_textPrice", _textPrice);
    b("_imagePrice", _imagePrice);
    b("_uiItemSlots", _uiItemSlots);
    b("_uIGlowSlots", _uIGlowSlots);
    b("_goWrap", _goWrap);
    b("_goSoldOut", _goSoldOut);
    b("_button", _button);
    b("_goTimeWrap", _goTimeWrap);
    b("_textTime", _textTime);
    b("_goMinLevelLock", _goMinLevelLock);
    b("_textMinLevelLock", _textMinLevelLock);
    b("_goAdIcon", _goAdIcon);
    b("_goPercentSticker", _goPercentSticker);
    b("_textPercent", _textPercent);
}

// Switches the wrap only. A countdown that is already running is not stopped by this call.
UITimedealProductSlot& UITimedealProductSlot::SetActive(bool active) {
    _goWrap->SetActive(active);
    return *this;
}

// Shows or hides the cover and nothing else; the action of the purchase button stays as it was
// set.
UITimedealProductSlot& UITimedealProductSlot::SetActiveSoldOut(bool active) {
    _goSoldOut->SetActive(active);
    return *this;
}

// The cover and its words are set apart, so a caller that shows the lock also has to give its
// text.
UITimedealProductSlot& UITimedealProductSlot::SetActiveMinLevelLock(bool active) {
    _goMinLevelLock->SetActive(active);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetTextMinLevelLock(const std::string& text) {
    _textMinLevelLock->SetText(text);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
    return *this;
}

// The title has a node of its own to switch, apart from the text that SetTextTitle writes.
UITimedealProductSlot& UITimedealProductSlot::SetActiveTitle(bool active) {
    _goTextTitle->SetActive(active);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetTextPrice(const std::string& text) {
    _textPrice->SetText(text);
    return *this;
}

// The price text and the price icon are switched one by one, so a change from one kind of price to
// another needs both calls.
UITimedealProductSlot& UITimedealProductSlot::SetActivePriceText(bool active) {
    _textPrice->GetNode().SetActive(active);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetImagePrice(Sprite sprite) {
    _imagePrice->SetSprite(std::move(sprite));
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetActivePriceIcon(bool active) {
    _imagePrice->GetNode().SetActive(active);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetTextPurchaseCondition(const std::string& text) {
    _textPurchaseCondition->SetText(text);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetTextPercent(const std::string& text) {
    _textPercent->SetText(text);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetActivePercentSticker(bool active) {
    _goPercentSticker->SetActive(active);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetActiveAdIcon(bool active) {
    _goAdIcon->SetActive(active);
    return *this;
}

// A running countdown writes to the same text, so words set here last only until its next tick.
UITimedealProductSlot& UITimedealProductSlot::SetTextTime(const std::string& text) {
    _textTime->SetText(text);
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetOnClick(std::function<void()> action) {
    _button->TargetButton()->ReplaceOnClick(this, std::move(action));
    return *this;
}

UITimedealProductSlot& UITimedealProductSlot::SetTimeRoutineToEndTime(DateTime endTime, TextId timeFormLmk) {
    // A card out of view returns before anything is touched: no text is written and no routine
    // starts. The owner has to call again once the card is shown.
    if (!ActiveInHierarchy()) {
        return *this;
    }
    // The earlier countdown is stopped first, or two routines with different ends would write to
    // one text in turn.
    _corUpdateTime.StopAndClear();
    StartRoutine(_corUpdateTime, IeUpdateLimitTimeText(endTime, timeFormLmk));
    return *this;
}

Routine UITimedealProductSlot::IeUpdateLimitTimeText(DateTime endTime, TextId timeFormLmk) {
    while (true) {
        // The end must be in Korean time like the clock it is compared with. An end given in UTC
        // would be reached nine hours early. The difference is taken from the clock at each pass
        // and not counted down, so delays between ticks do not build up.
        const TimeSpan left = endTime - TimeManager::ServerTimeKstNow();
        // With 0.4 seconds left, or with an end already past, the sale reads as over and the
        // routine finishes. Exactly one second still shows as time left. The owner is not told,
        // and the card stays as it is.
        if (left < TimeSpan::FromSeconds(1)) {
            _textTime->SetText(Localization::Dev(SALE_OVER_TEXT));
            co_return;
        }
        _textTime->SetText(Localization::Dev(timeFormLmk, CommonUI::GetRemainTimeText(left)));
        co_await WaitSecondsRealtime(COUNTDOWN_STEP_SECONDS);
    }
}

}  // namespace ember
