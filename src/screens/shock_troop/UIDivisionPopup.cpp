/*
 * Lets the player choose a quantity by typing or with the quantity controller, and hands the
 * number to the opener's callback. Open stores its arguments, fills the widgets and then pushes
 * the panel. Typed text is clamped and passed to the controller, whose change event redraws the
 * texts and writes the number back into the input. Those writes raise no event, so the two inputs
 * don't call each other in a loop. The controller holds the number that a confirm delivers.
 */
#include "screens/shock_troop/UIDivisionPopup.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/widgets/CountGauge.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/QuantityController.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* AMOUNT_FORMAT = "N0";

/// Digits only; anything else, or nothing, reads as 0, and a number too long for an int as the largest.
int64_t ParseAmount(const std::string& text) {
    int64_t value = 0;
    // A leading minus is read as well: "-5" gives -5, which RefreshUI then raises to the minimum
    // of 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        return INT64_MAX;
    }
    // The whole text must be a number: "12a" stops at the letter and gives 0, not 12.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

REGISTER_COMPONENT(UIDivisionPopup);

void UIDivisionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textMin", _textMin);
    b("_textMax", _textMax);
    b("_textGauge", _textGauge);
    b("_textAmount", _textAmount);
    b("_textTitle", _textTitle);
    b("_buttonDivision", _buttonDivision);
    b("_buttonClose", _buttonClose);
    b("_quantityController", _quantityController);
    b("_inputFieldAmount", _inputFieldAmount);
    b("_uIItemSlot", _uIItemSlot);
}

bool UIDivisionPopup::IsOpen() const {
    return GetNode().ActiveInHierarchy();
}

void UIDivisionPopup::Open(vantel::StorageUnitDto storageUnitDto, int curAmount, int remainAmount,
                           std::function<void(int)> callback) {
    _storageUnitDto = std::move(storageUnitDto);
    _curAmount = curAmount;
    _remainAmount = remainAmount;
    _callback = std::move(callback);
    // The widgets are filled before the push, so the panel opens on this entry and not on the
    // former one.
    SetUI();
    PushPanel(*this);
}

void UIDivisionPopup::SetUI() {
    MinQuantity = 0;
    // The member's present share can be given back or topped up from what is unassigned: with 3
    // held and 5 left over, the range is 0 to 8.
    MaxQuantity = _curAmount + _remainAmount;
    _textMin->SetText(ToString(MinQuantity, AMOUNT_FORMAT));
    _textMax->SetText(ToString(MaxQuantity, AMOUNT_FORMAT));
    // The subscriptions come before the controller is set up, so a change it raises from here on
    // already reaches SetQuantityView.
    InitializeView();
    _quantityController->Initialize(MinQuantity, MaxQuantity);
    const vantel::MailBundleDto& bundle = _storageUnitDto.bundle;
    GameExtensions::ShowMailBundle(*_uIItemSlot, bundle);
    _textTitle->SetText(CommonUI::GetItemName(bundle.itemId, static_cast<MailType>(bundle.mailType)));
    // Starts from the member's present share, through the same clamping as typed text.
    RefreshUI(std::to_string(_curAmount));
}

void UIDivisionPopup::InitializeView() {
    // SetUI runs at every opening, but the handlers need to be attached once.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonDivision->SetOnClick(this, &UIDivisionPopup::OnClickDivision);
    _quantityController->onQuantityChanged.UnsubscribeAll(this);
    _quantityController->onQuantityChanged.Subscribe(this, [this](int value) { SetQuantityView(value); });
    _inputFieldAmount->changed.UnsubscribeAll(this);
    _inputFieldAmount->changed.Subscribe(this, [this](const std::string& text) { RefreshUI(text); });
}

void UIDivisionPopup::RefreshUI(const std::string& amount) {
    const int64_t typed = ParseAmount(amount.empty() ? "0" : amount);
    // Clamped while still 64 bits wide, so narrowing to int can't wrap: with a maximum of 8, a
    // typed 9999999999 becomes 8.
    const int clamped = static_cast<int>(std::clamp<int64_t>(typed, MinQuantity, MaxQuantity));
    // A notifying write would raise the input's change event and call RefreshUI again from within
    // itself.
    _inputFieldAmount->SetTextWithoutNotify(std::to_string(clamped));
    _quantityController->SetToCurrentQuantity(clamped);
}

// The input shows plain digits, which it reads back; the grouped form is for the amount text alone.
void UIDivisionPopup::SetQuantityView(int value) {
    const std::string grouped = ToString(value, AMOUNT_FORMAT);
    if (_textAmount->GetText() != grouped) {
        _textAmount->SetText(grouped);
    }
    _textGauge->SetText(CountGauge::Pair(value, MaxQuantity));
    _inputFieldAmount->SetTextWithoutNotify(std::to_string(value));
}

void UIDivisionPopup::OnClickDivision() {
    // The number is delivered before the panel is popped. An opener that passed no callback just
    // gets the popup closed.
    if (_callback) {
        _callback(_quantityController->GetCurrentQuantity());
    }
    PopPanel();
}

}  // namespace ember
