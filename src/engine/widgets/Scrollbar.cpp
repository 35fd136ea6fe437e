#include "engine/widgets/Scrollbar.h"

#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

namespace {

constexpr float MIN_THUMB_SHARE = 0.08f;

}  // namespace

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Show(Axis newAxis, float position, float shareInSight) {
    axis = newAxis;
    thumbShare = Clamp(shareInSight, MIN_THUMB_SHARE, 1);
    thumb->SetActive(thumbShare < 1);

    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    Along(min, axis) = Clamp01(position) * (1 - thumbShare);
    Along(max, axis) = Along(min, axis) + thumbShare;
    thumb->SetAnchors(min, max);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const Rect rect = Rt().LocalRect();
    const float share = Along((Rt().WorldToLocal(event.position) - rect.Min()) / rect.Size(), axis);
    moved.Emit(InverseLerp(thumbShare / 2, 1 - thumbShare / 2, share));
}

bool Scrollbar::LetsPointerIn(Vector2, const Rect&) const {
    return thumbShare < 1;
}

void Scrollbar::Bind(Bindings& b) {
    b("scrollThumb", thumb);
}

}  // namespace ember
