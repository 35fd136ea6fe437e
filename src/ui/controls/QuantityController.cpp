#include "ui/controls/QuantityController.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

namespace ember {

REGISTER_COMPONENT(QuantityController);
REGISTER_COMPONENT(BattleFieldQuantityController);
REGISTER_COMPONENT(DemonDealQuantityController);

void QuantityController::Initialize(int min, int max) {
    Reset(min, max, min);
}

void QuantityController::UpdateSlider() {
    // Less left than the least that may be chosen leaves only the least.
    const bool hasChoice = minQuantity < maxQuantity;
    const int quantity = hasChoice ? Bounded(currentQuantity) : minQuantity;

    // New bounds may push the slider's old value, which is reported as if the player had chosen it.
    quantitySlider->SetRange(minQuantity, std::max(minQuantity, maxQuantity));
    quantitySlider->SetInteractable(hasChoice);
    currentQuantity = quantity;
    quantitySlider->SetValue(quantity);
    UpdateButtons();
}

// A button that could not move the quantity takes no tap.
void QuantityController::UpdateButtons() {
    decreaseButton->SetInteractable(currentQuantity > minQuantity);
    minButton->SetInteractable(currentQuantity > minQuantity);
    increaseButton->SetInteractable(currentQuantity < maxQuantity);
    maxButton->SetInteractable(currentQuantity != Bounded(MaxButtonQuantity()));
}

void QuantityController::DecreaseQuantity() {
    if (currentQuantity > minQuantity) {
        SetQuantity(currentQuantity - 1);
    }
}

void QuantityController::IncreaseQuantity() {
    if (currentQuantity < maxQuantity) {
        SetQuantity(currentQuantity + 1);
    }
}

void QuantityController::OnSliderValueChanged(float value) {
    currentQuantity = Bounded(ToInt(value));
    UpdateButtons();
    onQuantityChanged.Emit(currentQuantity);
}

void QuantityController::Bind(Bindings& b) {
    b("quantitySlider", quantitySlider);
    b("decreaseButton", decreaseButton);
    b("increaseButton", increaseButton);
    b("minButton", minButton);
    b("maxButton", maxButton);
    b("minQuantity", minQuantity);
    b("maxQuantity", maxQuantity);
    b("change", onQuantityChanged);
}

void QuantityController::Reset(int min, int max, int quantity) {
    minQuantity = min;
    maxQuantity = max;
    currentQuantity = quantity;
    UpdateSlider();
}

void QuantityController::SetQuantity(int quantity) {
    const int bounded = Bounded(quantity);
    quantitySlider->SetValue(static_cast<float>(bounded));
    // The slider reports back its float, which rounds a count past 2^24: the count itself stands.
    currentQuantity = bounded;
    UpdateButtons();
    onQuantityChanged.Emit(currentQuantity);
}

// A count past a bound is the bound, also where the slider stands there already and so reports nothing.
int QuantityController::Bounded(int quantity) const {
    return std::clamp(quantity, minQuantity, std::max(minQuantity, maxQuantity));
}

void QuantityController::OnStart() {
    currentQuantity = FirstQuantity();
    UpdateSlider();

    decreaseButton->clicked.Subscribe(this, &QuantityController::DecreaseQuantity);
    increaseButton->clicked.Subscribe(this, &QuantityController::IncreaseQuantity);
    minButton->clicked.Subscribe(this, &QuantityController::SetToMinQuantity);
    maxButton->clicked.Subscribe(this, &QuantityController::SetToMaxQuantity);
    quantitySlider->changed.Subscribe(this, &QuantityController::OnSliderValueChanged);
}

void DemonDealQuantityController::Initialize(int min, int max, int useMax) {
    useMaxQuantity = useMax;
    Reset(min, max, useMax);
}

void DemonDealQuantityController::SetUseMax(int useMax) {
    useMaxQuantity = useMax;
    UpdateButtons();
}

void DemonDealQuantityController::Bind(Bindings& b) {
    QuantityController::Bind(b);
    b("useMaxQuantity", useMaxQuantity);
}

}  // namespace ember
