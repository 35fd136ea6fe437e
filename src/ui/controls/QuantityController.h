#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ControlEvent.h"

namespace ember {

class Button;
class Slider;

/// Picks a quantity with a slider and four buttons. On its first frame it goes to the minimum.
class QuantityController : public Component {
public:
    using QuantityChangedEvent = ControlEvent<int>;

    /// A button that moves the slider emits it twice, with the same value.
    QuantityChangedEvent onQuantityChanged;

    /// Starts at the minimum.
    void Initialize(int min, int max);
    void UpdateSlider();

    void DecreaseQuantity();
    void IncreaseQuantity();
    void SetToMinQuantity() { SetQuantity(minQuantity); }
    void SetToMaxQuantity() { SetQuantity(MaxButtonQuantity()); }
    void SetToCurrentQuantity(float value) { SetQuantity(ToInt(value)); }
    /// A typed count, which a float would round past 2^24.
    void SetToCurrentQuantity(int value) { SetQuantity(value); }
    void OnSliderValueChanged(float value);

    int GetCurrentQuantity() const { return currentQuantity; }
    int GetMinQuantity() const { return minQuantity; }
    int GetMaxQuantity() const { return maxQuantity; }

    void Bind(Bindings& b) override;

protected:
    virtual int FirstQuantity() const { return minQuantity; }
    /// Where the maximum button goes.
    virtual int MaxButtonQuantity() const { return maxQuantity; }

    void Reset(int min, int max, int quantity);
    void SetQuantity(int quantity);
    void UpdateButtons();

private:
    void OnStart() override;
    int Bounded(int quantity) const;

    Ref<Slider> quantitySlider;
    Ref<Button> decreaseButton;
    Ref<Button> increaseButton;
    Ref<Button> minButton;
    Ref<Button> maxButton;
    int minQuantity = 1;
    int maxQuantity = 99;
    int currentQuantity = 0;
};

/// Keeps a quantity that was set before its first frame.
class BattleFieldQuantityController : public QuantityController {
private:
    int FirstQuantity() const override { return GetCurrentQuantity(); }
};

/// Starts at what the player can afford, which is also where its maximum button goes.
class DemonDealQuantityController : public QuantityController {
public:
    using QuantityController::Initialize;
    void Initialize(int min, int max, int useMax);
    /// Moves where the maximum button goes, as what the player can afford changes, keeping the quantity
    /// chosen.
    void SetUseMax(int useMax);

    void Bind(Bindings& b) override;

private:
    int FirstQuantity() const override { return useMaxQuantity; }
    int MaxButtonQuantity() const override { return useMaxQuantity; }

    int useMaxQuantity = 99;
};

}  // namespace ember
