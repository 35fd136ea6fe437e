/*
 * Translates between a container, which counts margins as part of a child, and the child's
 * rectangle, which does not. Sizes lose the margin on the way in and regain it on the way out.
 * PlaceIn brings it together: it settles the width, then the height for that width, then the
 * position.
 */
#include "engine/widgets/LayoutItem.h"

#include "engine/widgets/RectTransform.h"

namespace ember {

float LayoutItem::PreferredWidth() const {
    return rect->PreferredWidth() + Margin(Axis::Horizontal);
}

float LayoutItem::PreferredHeight(float width) const {
    return rect->PreferredHeight(width - Margin(Axis::Horizontal)) + Margin(Axis::Vertical);
}

float LayoutItem::Limit(Axis axis, float size) const {
    // With margins of 10 in total and a maximum of 50, a size of 100 becomes 90, is cut to 50 and
    // comes back as 60.
    return rect->Element().Rule(axis).Limit(size - Margin(axis)) + Margin(axis);
}

bool LayoutItem::Expands(Axis axis) const {
    return rect->Expands(axis);
}

float LayoutItem::Weight(Axis axis) const {
    const LayoutElement& element = rect->Element();
    if (element.Rule(axis).Is(Length::Mode::Fixed)) {
        return 0;
    }
    if (element.grow > 0) {
        return element.grow;
    }
    return element.Rule(axis).Is(Length::Mode::Fill) || Expands(axis) ? 1 : 0;
}

float LayoutItem::WidthIn(float room, Alignment alignment) const {
    const bool stretches = Stretches(Axis::Horizontal, alignment);
    return Limit(Axis::Horizontal, stretches ? room : std::min(room, PreferredWidth()));
}

float LayoutItem::HeightIn(float room, Alignment alignment, float width) const {
    const bool stretches = Stretches(Axis::Vertical, alignment);
    return Limit(Axis::Vertical, stretches ? room : std::min(room, PreferredHeight(width)));
}

Alignment LayoutItem::AlignmentOr(Alignment ofContainer) const {
    return rect->Element().alignSelf.value_or(ofContainer);
}

void LayoutItem::PlaceIn(const Rect& slot, Alignment horizontal, Alignment vertical) const {
    const float width = WidthIn(slot.width, horizontal);
    const float height = HeightIn(slot.height, vertical, width);
    const float left = slot.x + (slot.width - width) * LeadingShare(horizontal);
    // The top is measured down from YMax because y grows upwards. A centred child 40 high in a
    // slot from 0 to 100 has its top at 70 and its bottom at 30.
    const float top = slot.YMax() - (slot.height - height) * LeadingShare(vertical);
    rect->PlaceAt(rect->Element().margin.Shrink({left, top - height, width, height}));
}

float LayoutItem::Margin(Axis axis) const {
    return Along(rect->Element().margin.Total(), axis);
}

bool LayoutItem::Stretches(Axis axis, Alignment alignment) const {
    const SizeRule& rule = rect->Element().Rule(axis);
    // Only an Auto length heeds the container's alignment; Fit keeps to its content even under
    // Stretch.
    if (rule.Is(Length::Mode::Auto)) {
        return alignment == Alignment::Stretch || Expands(axis);
    }
    return rule.Is(Length::Mode::Fill);
}

}  // namespace ember
