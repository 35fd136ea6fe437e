/*
 * Lets the player choose how much of a step's cost to pay into a demon track, and sends that
 * payment. Opening copies the step, draws the bounds from the track's state, then starts the
 * picker at what is held. Texts, state and the payment call come from the panel's DemonTrack, so
 * drawing needs that panel to exist. Bounds are drawn before an amount is chosen, because the
 * starting amount is clamped to them.
 */
#include "screens/soul/DemonUpgradePopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/soul/UIDemonEgoPanel.h"
#include "screens/soul/UIDemonWingPanel.h"
#include "screens/soul/UISoulPanel.h"
#include "screens/widgets/CountGauge.h"
#include "screens/widgets/QuantityCost.h"
#include "tables/wording/Icons.h"
#include "ui/controls/QuantityController.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* COST_FORMAT = "n0";

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

template <class Panel>
DemonTrackPanel* PanelOf() {
    Ref<Panel> panel = UIManagedPanel::Get<Panel>();
    return panel ? &*panel : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIDemonDealPopup);
REGISTER_COMPONENT(UIDemonWingPopup);
REGISTER_COMPONENT(UIDemonEgoPopup);

DemonTrackPanel* UIDemonDealPopup::Panel() const {
    return PanelOf<UISoulPanel>();
}

DemonTrackPanel* UIDemonWingPopup::Panel() const {
    return PanelOf<UIDemonWingPanel>();
}

DemonTrackPanel* UIDemonEgoPopup::Panel() const {
    return PanelOf<UIDemonEgoPanel>();
}

void DemonUpgradePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textMin", _textMin);
    b("_textMax", _textMax);
    b("_quantityController", _quantityController);
    b("_textGauge", _textGauge);
    b("_imageGauge", _imageGauge);
    b("_imageTotalGauge", _imageTotalGauge);
    b("_imageCost", _imageCost);
    b("_textCostAmount", _textCostAmount);
    b.Handler("OnClickUpgrade", &DemonUpgradePopup::OnClickUpgrade);
    b.Handler("SetQuantityView", &DemonUpgradePopup::SetQuantityView);
}

// Uses the panel unchecked, which is why Open and Redraw test Panel() before anything is drawn.
const DemonTrack& DemonUpgradePopup::Track() const {
    return Panel()->Track();
}

DemonTrackState DemonUpgradePopup::State() const {
    return Track().state();
}

void DemonUpgradePopup::Open(const DemonStep& step) {
    if (!Panel()) {
        return;
    }
    _step = step;
    SetUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

// What the player holds of the cost, kept within the bounds so that the picker can start there.
int DemonUpgradePopup::UsableQuantity() const {
    // The clamp runs in 64 bits, before the narrowing to int, so a huge holding cannot wrap. With
    // bounds 1 to 70, holding 250 gives 70 and holding 0 gives 1, which is more than is held.
    const int64_t held = Items().GetItemCount(_step.costId).ToInt64();
    return static_cast<int>(std::clamp<int64_t>(held, _minQuantity, _maxQuantity));
}

void DemonUpgradePopup::SetUI() {
    DrawBounds();
    _startQuantity = UsableQuantity();
    ChooseQuantity(_startQuantity);
}

void DemonUpgradePopup::Redraw() {
    if (!Panel()) {
        return;
    }
    const int chosen = _quantityController->GetCurrentQuantity();
    DrawBounds();
    // An amount equal to the start counts as untouched, even if the player moved away and came
    // back. Left at 40 with 60 now held, it follows to 60 if the bounds allow; changed to 25 with
    // a maximum now of 20, it becomes 20.
    if (chosen == _startQuantity) {
        _startQuantity = UsableQuantity();
        ChooseQuantity(_startQuantity);
    } else {
        ChooseQuantity(std::clamp(chosen, _minQuantity, _maxQuantity));
    }
}

void DemonUpgradePopup::DrawBounds() {
    // A cost of 100 with 30 paid gives the range 1 to 70. The maximum must not drop below the
    // minimum, since std::clamp is undefined for such bounds.
    _minQuantity = 1;
    // What the step still misses; a step already paid in full still leaves the picker one to refuse.
    _maxQuantity = std::max(_minQuantity, _step.costAmount - State().used);
    _textMin->SetText(std::to_string(_minQuantity));
    _textMax->SetText(std::to_string(_maxQuantity));
    CommonUI::SetCostImage(_imageCost, _step.costId);
    SetGauge();
    _textTitle->SetText(Localization::Dev(Track().popupTitle));
}

void DemonUpgradePopup::ChooseQuantity(int quantity) {
    _quantityController->Initialize(_minQuantity, _maxQuantity, quantity);
    // The maximum button goes to what is held, also when the amount shown is one the player chose.
    _quantityController->SetUseMax(UsableQuantity());
    SetQuantityView(quantity);
}

void DemonUpgradePopup::SetQuantityView(int quantity) {
    ShowQuantityCost(*_textCostAmount, _step.costId, quantity, ToString(quantity, COST_FORMAT));
    const DemonTrackState state = State();
    // Previews the gauge after the payment: with 30 of 100 paid and 20 picked, the fill is that of
    // 50 out of 100.
    _imageTotalGauge->SetFillAmount(
        std::clamp(CountGauge::Fill(state.used + quantity, state.total), 0.0f, 1.0f));
}

void DemonUpgradePopup::SetGauge() {
    const DemonTrackState state = State();
    _textGauge->SetText(CountGauge::Words(state.used, state.total));
    _imageGauge->SetFillAmount(CountGauge::Fill(state.used, state.total));
}

void DemonUpgradePopup::OnClickUpgrade() {
    if (!CanPayOrNotify(_step.costId, _quantityController->GetCurrentQuantity())) {
        return;
    }
    UpgradeRoutine();
}

// The server takes the payment; the holding here follows once it has. A refused one says so and leaves the
// popup open over a redrawn panel.
Task<> DemonUpgradePopup::UpgradeRoutine() {
    const InputLock lock(true);
    // Step and amount are fixed before the wait, so that the item count used up afterwards matches
    // what was sent even if the popup is redrawn meanwhile.
    const DemonStep step = _step;
    const int quantity = _quantityController->GetCurrentQuantity();
    const DemonPayment payment = co_await Track().payIn(quantity);
    DemonTrackPanel* panel = Panel();
    if (payment.success) {
        Items().UseItem(step.costId, quantity, Track().logSource);
        UINoticeManager::ShowDefaultNotice(Track().doneNotice);
        OnBackBtnClick();
        // A returned level that differs from the step's means completed: paying into level 3, an
        // answer of 3 leaves it unfinished and 4 completes it. An answer that names no level gives
        // -1 and so counts as completed too.
        panel->FinishStep(step, payment.level != step.level);
    } else {
        DemonTrackPanel::SayRefused();
    }
    panel->SetUi();
}

}  // namespace ember
