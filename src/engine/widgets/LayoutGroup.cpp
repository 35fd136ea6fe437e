/*
 * Does the share of measuring and placing that is the same for every container. It takes off the
 * padding, gathers the children that count and leaves the rest to the Content methods of the
 * derived class, adding the padding back to what they measure.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

void LayoutGroup::SetPadding(const Insets& value) {
    padding = value;
    InvalidateLayout();
}

void LayoutGroup::Arrange(const Items& items, const Rect& rect) const {
    ArrangeContent(items, padding.Shrink(rect));
}

float LayoutGroup::NaturalWidth() const {
    const Items items = ManagedChildren();
    // Without children the derived class is not asked, since code such as GapsBetween takes 1 from
    // an unsigned count.
    return padding.Total().x + (items.empty() ? 0 : ContentWidth(items));
}

float LayoutGroup::NaturalHeight(float width) const {
    const Items items = ManagedChildren();
    const float contentWidth = std::max(width - padding.Total().x, 0.f);
    return padding.Total().y + (items.empty() ? 0 : ContentHeight(items, contentWidth));
}

bool LayoutGroup::Expands(Axis axis) const {
    return std::ranges::any_of(ManagedChildren(),
                               [&](const LayoutItem& item) { return ExpandsFor(item, axis); });
}

void LayoutGroup::Bind(Bindings& b) {
    b("padding", padding);
}

float LayoutGroup::WidestOf(const Items& items) {
    float widest = 0;
    for (const LayoutItem& item : items) {
        widest = std::max(widest, item.PreferredWidth());
    }
    return widest;
}

LayoutGroup::Items LayoutGroup::ManagedChildren() const {
    Items items;
    for (Node* node : GetNode().ChildrenView()) {
        // Only the child's own switch counts, so a container under a hidden ancestor can still be
        // measured.
        RectTransform* child = node->ActiveSelf() ? node->GetComponent<RectTransform>() : nullptr;
        if (child && child->IsManaged()) {
            items.emplace_back(*child);
        }
    }
    return items;
}

}  // namespace ember
