#include "engine/widgets/Slider.h"

#include <cmath>

#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotify(newValue);
    if (value != old) {
        changed.Emit(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    const float wanted = wholeNumbers ? Round(newValue) : newValue;
    value = std::isnan(wanted) ? minValue : Clamp(wanted, minValue, maxValue);

    const float share = NormalizedValue();
    if (fill) {
        fill->SetFillAmount(share);
    }
    if (handle) {
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    }
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

bool Slider::WantsDrag(const PointerEvent& event) const {
    return std::abs(event.delta.x) >= std::abs(event.delta.y);
}

void Slider::OnClick(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    RectTransform* track = handle ? handle->ParentRect() : nullptr;
    if (track && Interactable()) {
        const Rect rect = track->LocalRect();
        SetNormalizedValue(InverseLerp(rect.XMin(), rect.XMax(), track->WorldToLocal(event.position).x));
    }
}

void Slider::Bind(Bindings& b) {
    Control::Bind(b);
    b("value", value);
    b("min", minValue);
    b("max", maxValue);
    b("wholeNumbers", wholeNumbers);
    b.Optional("sliderFill", fill);
    b.Optional("sliderHandle", handle);
    b("change", changed);
}

void Slider::OnBound() {
    Control::OnBound();
    SetValueWithoutNotify(value);
    if (!handle) {
        SetEnabled(false);
    }
}

}  // namespace ember
