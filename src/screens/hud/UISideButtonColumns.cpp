#include "screens/hud/UISideButtonColumns.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SettingWords.h"

namespace ember {

namespace {

/// An empty group of buttons takes neither room nor a gap.
float HeightOf(const std::vector<float>& column, float gap) {
    const float buttons = std::accumulate(column.begin(), column.end(), 0.f);
    const auto shown = std::ranges::count_if(column, [](float height) { return height > 0; });
    return buttons + gap * static_cast<float>(std::max<std::ptrdiff_t>(shown - 1, 0));
}

}  // namespace

REGISTER_COMPONENT(UISideButtonColumns);

void UISideButtonColumns::Bind(Bindings& b) {
    LayoutGroup::Bind(b);
    b("Room", Room);
    BindDistance(b, "gap", gap);
}

float UISideButtonColumns::RoomHeight() const {
    // As last laid out: measuring anew would lay out the room, and so these columns, once more.
    float height = Room->CurrentRect().height;
    if (const LayoutGroup* group = Room->GetComponent<LayoutGroup>()) {
        height -= group->Padding().Total().y;
    }
    return height - Padding().Total().y;
}

std::vector<std::vector<float>> UISideButtonColumns::Columns(const Items& items, float cellWidth) const {
    const float room = RoomHeight();
    std::vector<std::vector<float>> columns(1);
    for (const LayoutItem& item : items) {
        const float height = item.PreferredHeight(cellWidth);
        std::vector<float>& last = columns.back();
        if (height > 0 && HeightOf(last, gap) > 0 && HeightOf(last, gap) + gap + height > room) {
            columns.push_back({height});
        } else {
            last.push_back(height);
        }
    }
    return columns;
}

float UISideButtonColumns::ContentWidth(const Items& items) const {
    const float cellWidth = WidestOf(items);
    const auto count = static_cast<float>(Columns(items, cellWidth).size());
    return cellWidth * count + gap * (count - 1);
}

float UISideButtonColumns::ContentHeight(const Items& items, float) const {
    float tallest = 0;
    for (const std::vector<float>& column : Columns(items, WidestOf(items))) {
        tallest = std::max(tallest, HeightOf(column, gap));
    }
    return tallest;
}

void UISideButtonColumns::ArrangeContent(const Items& items, const Rect& area) const {
    const float cellWidth = WidestOf(items);
    size_t next = 0;
    float left = area.x;
    for (const std::vector<float>& column : Columns(items, cellWidth)) {
        float top = area.YMax();
        for (const float height : column) {
            top -= height;
            items[next++].PlaceIn({left, top, cellWidth, height}, Alignment::Center, Alignment::Stretch);
            if (height > 0) {
                top -= gap;
            }
        }
        left += cellWidth + gap;
    }
}

}  // namespace ember
