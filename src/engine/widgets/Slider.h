#pragma once

#include "engine/scene/ControlEvent.h"
#include "engine/widgets/Control.h"

namespace ember {

class Image;

/// A value between two bounds, shown by how much of its `sliderFill` image is filled. With a `sliderHandle`
/// the player can drag it; without one it is a gauge, which the pointer passes through.
class Slider : public Control, public DragHandler {
public:
    ControlEvent<float> changed;

    float Value() const { return value; }
    /// Clamps, rounds if it takes whole numbers, and emits `changed` when the value is new.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// These move the value inside the new bounds, as `SetValue` would.
    void SetMinValue(float bound) { SetRange(bound, maxValue); }
    void SetMaxValue(float bound) { SetRange(minValue, bound); }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    const Ref<Image>& Fill() const { return fill; }

    /// A drag that sets off more up or down than sideways is left to a list around it.
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Bind(Bindings& b) override;

protected:
    /// The value jumps to a tap, not to a press, which may yet become a swipe of the list.
    void OnClick(const PointerEvent& event) override;
    void OnBound() override;

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    /// It travels the width of its parent.
    Ref<RectTransform> handle;
};

}  // namespace ember
