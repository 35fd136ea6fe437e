#include "engine/widgets/Stack.h"

#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(Stack);

void Stack::Bind(Bindings& b) {
    LayoutGroup::Bind(b);
    b("align", horizontal);
    b("valign", vertical);
}

float Stack::ContentHeight(const Items& items, float width) const {
    float tallest = 0;
    for (const LayoutItem& item : items) {
        tallest = std::max(tallest, item.PreferredHeight(item.WidthIn(width, item.AlignmentOr(horizontal))));
    }
    return tallest;
}

void Stack::ArrangeContent(const Items& items, const Rect& area) const {
    for (const LayoutItem& item : items) {
        item.PlaceIn(area, item.AlignmentOr(horizontal), vertical);
    }
}

}  // namespace ember
