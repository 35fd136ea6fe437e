#pragma once

#include "engine/widgets/LayoutGroup.h"

namespace ember {

/// What rows and columns share: children one after another, a gap between them.
class LinearLayout : public LayoutGroup {
public:
    float Gap() const { return gap; }
    void SetGap(float value);
    /// Across the direction.
    void SetAlign(Alignment value);
    /// Along the direction.
    void SetJustify(Alignment value);

    void Bind(Bindings& b) override;

protected:
    LinearLayout(Axis direction, Alignment align) : direction(direction), align(align) {}

    bool ExpandsFor(const LayoutItem& item, Axis axis) const override;

    Alignment AlignOf(const LayoutItem& item) const { return item.AlignmentOr(align); }
    float GapsBetween(const Items& items) const;
    /// How far from the leading edge each child starts.
    std::vector<float> Starts(const std::vector<float>& sizes, float room) const;

private:
    Axis direction;
    Alignment align;
    Alignment justify = Alignment::Start;
    float gap = 0;
};

/// Children from left to right, centred in height. Those that fill share the spare width by their weights,
/// whatever they hold, so that the rows of a table line up. When room is short the widest give way first.
class Row : public LinearLayout {
public:
    Row() : LinearLayout(Axis::Horizontal, Alignment::Center) {}

protected:
    float ContentWidth(const Items& items) const override;
    float ContentHeight(const Items& items, float width) const override;
    void ArrangeContent(const Items& items, const Rect& area) const override;

private:
    std::vector<float> Widths(const Items& items, float width) const;
};

/// Children from top to bottom, stretched across it. Those that fill share the spare height, and are the
/// ones that give way when room is short.
class Column : public LinearLayout {
public:
    Column() : LinearLayout(Axis::Vertical, Alignment::Stretch) {}

protected:
    float ContentWidth(const Items& items) const override { return WidestOf(items); }
    float ContentHeight(const Items& items, float width) const override;
    void ArrangeContent(const Items& items, const Rect& area) const override;

private:
    std::vector<float> PreferredHeights(const Items& items, float width) const;
    std::vector<float> Heights(const Items& items, Vector2 room) const;
};

}  // namespace ember
