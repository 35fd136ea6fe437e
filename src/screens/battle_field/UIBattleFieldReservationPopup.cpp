/*
 * Runs the question that freezes a fight and sets when it ends by itself. `Open` stops the game
 * time, works out the bounds, fills the view and notes the stop timer's seconds; `Close` undoes
 * the stop and settles with that timer. While it is open, the picker and the text field mirror
 * each other, the picker holding the number that counts. Saving writes that number to
 * `BattleField::ReservationEndTime`, which both kinds of battle field share here, and then closes.
 */
#include "screens/battle_field/UIBattleFieldReservationPopup.h"

#include <algorithm>
#include <limits>

#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Digits.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "screens/battle_field/UIBattleFieldView.h"
#include "screens/battle_field/UIStopTimer.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/controls/QuantityController.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr TextId SECONDS_BOUND_TEXT{7969};

/// The day's seconds that are left to play, of the field being fought.
int DailyPlayableSeconds() {
    if (*WorldBattleField::IsWorldBattleField) {
        return WorldBattleField::Status().GetCorrectionDailyPlayableSeconds();
    }
    const std::shared_ptr<BattleField::StatusCache>& status = *BattleField::LastStatusCache;
    // Without a status the answer is 0, which leaves the maximum below any positive minimum;
    // saving copes with that.
    return status ? status->GetCorrectionDailyPlayableSeconds() : 0;
}

/// What was typed, 0 for nothing; the field takes digits only, and a number too long for an int is large.
int TypedSeconds(const std::string& value) {
    // An empty text gives 0. "99999999999" fits 64 bits but not an int and is cut to the largest
    // int, and a text that yields no 64-bit number gives the same, so the caller's maximum
    // decides.
    const std::optional<Digits> digits = Digits::TryParse(value);
    const std::optional<int64_t> number = digits ? digits->ToInt64() : std::nullopt;
    if (!number) {
        return value.empty() ? 0 : std::numeric_limits<int>::max();
    }
    return static_cast<int>(std::clamp<int64_t>(*number, 0, std::numeric_limits<int>::max()));
}

// Null when there is no battle field view, so both callers check before use.
UIStopTimer* StopTimer() {
    UIBattleFieldView* view = UIBattleFieldView::Find();
    return view ? &view->StopTimer() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldReservationPopup);

void UIBattleFieldReservationPopup::Bind(Bindings& b) {
    b("_textMin", _textMin);
    b("_textMax", _textMax);
    b("_textTitle", _textTitle);
    b("_saveButton", _saveButton);
    b("_closeButton", _closeButton);
    b("_quantityController", _quantityController);
    b("_inputFieldSeconds", _inputFieldSeconds);
}

bool UIBattleFieldReservationPopup::IsOpen() const {
    return ActiveInHierarchy();
}

void UIBattleFieldReservationPopup::Open() {
    *BattleField::IsStop = true;
    *BattleField::LastTimeScale = Time::TimeScale();
    Time::SetTimeScale(0);
    MinQuantity = static_cast<int>(SharedData().battleFieldConstData->battleFieldResultTimeLimit);
    MaxQuantity = DailyPlayableSeconds();
    // The bounds must be set by now, since the texts and the picker take them from the members.
    SetUI();
    GetNode().SetActive(true);
    const UIStopTimer* timer = StopTimer();
    _stopSeconds = timer ? std::optional<float>(timer->Seconds()) : std::nullopt;
}

void UIBattleFieldReservationPopup::Close() {
    Time::SetTimeScale(UserInfoManager::Instance().SpeedMode().GetGameSpeed());
    *BattleField::IsStop = false;
    GetNode().SetActive(false);
    // The reset below makes this happen once per opening: a second `Close` finds no seconds and
    // leaves the timer alone.
    if (UIStopTimer* timer = StopTimer(); timer && _stopSeconds) {
        timer->DecrementSecond(*_stopSeconds);
    }
    _stopSeconds.reset();
}

void UIBattleFieldReservationPopup::SetUI() {
    _textMin->SetText(Localization::Dev(SECONDS_BOUND_TEXT, MinQuantity));
    _textMax->SetText(Localization::Dev(SECONDS_BOUND_TEXT, MaxQuantity));
    InitializeView();
    // The range goes in before the number, and the number is read back from the picker because it
    // may have been moved into the range. With a minimum of 10 and a stored 0, the field shows 10.
    _quantityController->Initialize(MinQuantity, MaxQuantity);
    _quantityController->SetToCurrentQuantity(static_cast<float>(*BattleField::ReservationEndTime));
    SetQuantityView(_quantityController->GetCurrentQuantity());
}

void UIBattleFieldReservationPopup::InitializeView() {
    // `SetUI` runs at each opening, and subscribing again would run the handlers more than once
    // for one change.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _closeButton->SetOnClick(this, &UIBattleFieldReservationPopup::Close);
    _saveButton->SetOnClick(this, &UIBattleFieldReservationPopup::OnSaveButtonClick);
    _quantityController->onQuantityChanged.Subscribe(this, &UIBattleFieldReservationPopup::SetQuantityView);
    _inputFieldSeconds->changed.Subscribe(this, &UIBattleFieldReservationPopup::OnValueChangedSeconds);
    _inputFieldSeconds->editEnded.Subscribe(this, &UIBattleFieldReservationPopup::OnEditEndedSeconds);
}

void UIBattleFieldReservationPopup::SetQuantityView(int value) {
    // Set without notice, or the field's own change event would lead back into
    // `OnValueChangedSeconds` and the picker.
    _inputFieldSeconds->SetTextWithoutNotify(std::to_string(value));
}

void UIBattleFieldReservationPopup::OnValueChangedSeconds(const std::string& value) {
    // With a range of 10 to 600, typing 900 turns into 600 at once, while typing 4 puts the picker
    // at 10 and leaves 4 in the field.
    const int seconds = std::min(TypedSeconds(value), MaxQuantity);
    // The picker stops at its minimum, but a number still being typed keeps its digits, so that one can type
    // past a minimum of two digits; the end of the typing shows the picker's number.
    _quantityController->SetToCurrentQuantity(seconds);
    // Comes after the picker, whose change handler writes the picker's number into this same
    // field. An emptied field stays empty and does not turn into 0.
    _inputFieldSeconds->SetTextWithoutNotify(value.empty() ? value : std::to_string(seconds));
}

void UIBattleFieldReservationPopup::OnEditEndedSeconds(const std::string& /*value*/) {
    SetQuantityView(_quantityController->GetCurrentQuantity());
}

// `std::clamp` needs a lower bound not above the upper one, hence the inner `max`: with a minimum
// of 30 and only 12 seconds left, the upper bound becomes 30 and 30 is saved.
void UIBattleFieldReservationPopup::OnSaveButtonClick() {
    *BattleField::ReservationEndTime = std::clamp(_quantityController->GetCurrentQuantity(), MinQuantity,
                                                  std::max(MinQuantity, MaxQuantity));
    // A save while the number is still being typed shows what it saves.
    SetQuantityView(*BattleField::ReservationEndTime);
    // The view is told after the new time is stored, and the fight goes on only after that.
    if (UIBattleFieldView* view = UIBattleFieldView::Find()) {
        view->SetAutoEndText();
    }
    Close();
}

}  // namespace ember
