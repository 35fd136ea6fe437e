/*
 * Shares out the room along a row or column and places the children one after another. Each child
 * becomes a Claim with a weight and limits, Share finds the one level at which the claims fill the
 * room, and Starts turns the sizes into offsets. Row settles widths first, because heights depend
 * on them. Column knows its width from the start, so it measures heights for that width and then
 * shares the height.
 */
#include "engine/widgets/LinearLayout.h"

#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/SettingWords.h"

namespace ember {

namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// One child's claim on the room along a row or column.
struct Claim {
    // Must be above 0, because LevelThatFills divides by it; children of weight 0 get Exactly
    // instead.
    float weight = 1;
    float min = 0;
    float max = UNLIMITED;

    static Claim Exactly(float size) { return {1, size, size}; }
    float SizeAt(float level) const { return Clamp(level * weight, min, max); }
};

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

float TotalAt(const std::vector<Claim>& claims, float level) {
    float total = 0;
    for (const Claim& claim : claims) {
        total += claim.SizeAt(level);
    }
    return total;
}

/// The size per unit of weight at which the claims fill the room. Their total grows in straight stretches
/// between the levels where one of them meets a limit.
float LevelThatFills(const std::vector<Claim>& claims, float room) {
    std::vector<float> bends;
    for (const Claim& claim : claims) {
        bends.push_back(claim.min / claim.weight);
        // An unlimited claim bends at the level where it would fill the room alone. This keeps
        // infinity out of the interpolation below.
        bends.push_back(std::min(claim.max, room) / claim.weight);
    }
    std::ranges::sort(bends);

    // The total never falls as the level rises, so the bends that leave room over all come first,
    // as a partition needs.
    const auto above =
        std::ranges::partition_point(bends, [&](float bend) { return TotalAt(claims, bend) < room; });
    if (above == bends.begin() || above == bends.end()) {
        // At level 0 all claims stand at their minimum and may overflow the room. At UNLIMITED all
        // stand at their maximum and some room stays empty.
        return above == bends.begin() ? 0 : UNLIMITED;
    }
    const float low = *(above - 1);
    // Take a room of 100 and two claims of weight 1, one with a maximum of 20. The totals are 40
    // at level 20 and 120 at level 100, so the level is 80 and the sizes are 20 and 80.
    return Lerp(low, *above, InverseLerp(TotalAt(claims, low), TotalAt(claims, *above), room));
}

std::vector<float> Share(const std::vector<Claim>& claims, float room) {
    const float level = LevelThatFills(claims, room);
    std::vector<float> sizes;
    for (const Claim& claim : claims) {
        sizes.push_back(claim.SizeAt(level));
    }
    return sizes;
}

Claim FlexibleClaim(const LayoutItem& item, Axis axis) {
    // Asking for sizes of 0 and infinity brings out the child's minimum and maximum, margin
    // included.
    return {item.Weight(axis), item.Limit(axis, 0), item.Limit(axis, UNLIMITED)};
}

}  // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);

void LinearLayout::SetGap(float value) {
    gap = value;
    InvalidateLayout();
}

void LinearLayout::SetAlign(Alignment value) {
    align = value;
    InvalidateLayout();
}

void LinearLayout::SetJustify(Alignment value) {
    justify = value;
    InvalidateLayout();
}

void LinearLayout::Bind(Bindings& b) {
    LayoutGroup::Bind(b);
    BindDistance(b, "gap", gap);
    b("align", align);
    b("justify", justify);
}

// A child that fills along the direction needs its container to fill too, or there is nothing to fill.
bool LinearLayout::ExpandsFor(const LayoutItem& item, Axis axis) const {
    return axis == direction ? item.Weight(axis) > 0 : item.Expands(axis);
}

float LinearLayout::GapsBetween(const Items& items) const {
    return gap * static_cast<float>(items.size() - 1);
}

std::vector<float> LinearLayout::Starts(const std::vector<float>& sizes, float room) const {
    const auto count = static_cast<float>(sizes.size());
    const float spare = room - Sum(sizes) - gap * (count - 1);

    // When the children overflow, spare is negative: End pushes them out past the leading edge and
    // Center past both. Between with a single child also ends up here, and centres it.
    float position = spare * LeadingShare(justify);
    float step = gap;
    if (justify == Alignment::Between && count > 1) {
        position = 0;
        // Three children of 20 with a gap of 5 in a room of 100 leave 30 spare. Between starts
        // them at 0, 40 and 80, Evenly at 7.5, 40 and 72.5. Neither lets the gaps shrink when
        // spare is negative.
        step += std::max(spare, 0.f) / (count - 1);
    } else if (justify == Alignment::Evenly) {
        position = std::max(spare, 0.f) / (count + 1);
        step += position;
    }

    std::vector<float> starts;
    for (const float size : sizes) {
        starts.push_back(position);
        position += size + step;
    }
    return starts;
}

float Row::ContentWidth(const Items& items) const {
    float rigid = 0;
    float weights = 0;
    float level = 0;
    for (const LayoutItem& item : items) {
        if (const float weight = item.Weight(Axis::Horizontal); weight > 0) {
            weights += weight;
            // Widths are later dealt out by weight alone, so the neediest child sets the level for
            // all. Weights of 1 and 2 with preferred widths of 30 and 40 need a level of 30, which
            // makes 90 together.
            level = std::max(level, item.PreferredWidth() / weight);
        } else {
            rigid += item.PreferredWidth();
        }
    }
    return rigid + level * weights + GapsBetween(items);
}

float Row::ContentHeight(const Items& items, float width) const {
    const std::vector<float> widths = Widths(items, width);
    float tallest = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        tallest = std::max(tallest, items[i].PreferredHeight(widths[i]));
    }
    return tallest;
}

void Row::ArrangeContent(const Items& items, const Rect& area) const {
    const std::vector<float> widths = Widths(items, area.width);
    const std::vector<float> starts = Starts(widths, area.width);
    for (size_t i = 0; i < items.size(); ++i) {
        const Rect slot{area.x + starts[i], area.y, widths[i], area.height};
        // The slot already has the width dealt to the child, and Stretch lets an Auto width take
        // all of it.
        items[i].PlaceIn(slot, Alignment::Stretch, AlignOf(items[i]));
    }
}

std::vector<float> Row::Widths(const Items& items, float width) const {
    constexpr Axis AXIS = Axis::Horizontal;
    const float room = width - GapsBetween(items);

    std::vector<Claim> claims;
    for (const LayoutItem& item : items) {
        claims.push_back(item.Weight(AXIS) > 0 ? FlexibleClaim(item, AXIS)
                                               : Claim::Exactly(item.PreferredWidth()));
    }
    // Level 0 gives the least that the claims can take. If even that is too much, rigid children
    // must shrink as well, each between its minimum and its preferred width. Preferred widths of
    // 30 and 80 without minimums, both of weight 1, become 30 and 40 in a room of 70.
    if (TotalAt(claims, 0) > room) {
        for (size_t i = 0; i < items.size(); ++i) {
            claims[i].min = items[i].Limit(AXIS, 0);
            claims[i].max = items[i].PreferredWidth();
        }
    }
    return Share(claims, room);
}

float Column::ContentHeight(const Items& items, float width) const {
    return Sum(PreferredHeights(items, width)) + GapsBetween(items);
}

void Column::ArrangeContent(const Items& items, const Rect& area) const {
    const std::vector<float> heights = Heights(items, area.Size());
    const std::vector<float> starts = Starts(heights, area.height);
    for (size_t i = 0; i < items.size(); ++i) {
        // Starts counts down from the top while y grows upwards. In an area from 0 to 100, a child
        // 30 high that starts at 20 gets a y of 50.
        const Rect slot{area.x, area.YMax() - starts[i] - heights[i], area.width, heights[i]};
        items[i].PlaceIn(slot, AlignOf(items[i]), Alignment::Stretch);
    }
}

std::vector<float> Column::PreferredHeights(const Items& items, float width) const {
    std::vector<float> heights;
    for (const LayoutItem& item : items) {
        // The height is measured at the width that PlaceIn will choose for the same alignment, or
        // the two would disagree.
        heights.push_back(item.PreferredHeight(item.WidthIn(width, AlignOf(item))));
    }
    return heights;
}

std::vector<float> Column::Heights(const Items& items, Vector2 room) const {
    const std::vector<float> preferred = PreferredHeights(items, room.x);
    const float height = room.y - GapsBetween(items);
    const bool allFit = Sum(preferred) <= height;

    std::vector<Claim> claims;
    for (size_t i = 0; i < items.size(); ++i) {
        Claim claim = Claim::Exactly(preferred[i]);
        // If all fit, a flexible child grows from its preferred height; otherwise it shrinks from
        // it. With a rigid 40 and flexible 20 and 50 of weight 1, a height of 160 gives the
        // flexible ones 60 each, and a height of 80 gives them 20 each.
        if (items[i].Weight(Axis::Vertical) > 0) {
            claim = FlexibleClaim(items[i], Axis::Vertical);
            (allFit ? claim.min : claim.max) = preferred[i];
        }
        claims.push_back(claim);
    }
    return Share(claims, height);
}

}  // namespace ember
