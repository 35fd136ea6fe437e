#pragma once

#include <vector>

#include "engine/widgets/LayoutItem.h"
#include "engine/widgets/Widget.h"

namespace ember {

/// A container: it places the shown children of its node, and is as large as they need.
class LayoutGroup : public Widget {
public:
    using Items = std::vector<LayoutItem>;

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value);

    /// Places the children in the container's rectangle.
    void Arrange(const Items& items, const Rect& rect) const;
    /// True when it lets go of a child whose anchors or position code has set.
    virtual bool YieldsToCode() const { return false; }

    float NaturalWidth() const final;
    float NaturalHeight(float width) const final;
    bool Expands(Axis axis) const final;

    void Bind(Bindings& b) override;

protected:
    // These work inside the padding, and on at least one child.
    virtual float ContentWidth(const Items& items) const = 0;
    virtual float ContentHeight(const Items& items, float width) const = 0;
    virtual void ArrangeContent(const Items& items, const Rect& area) const = 0;
    virtual bool ExpandsFor(const LayoutItem& item, Axis axis) const { return item.Expands(axis); }

    static float WidestOf(const Items& items);

private:
    Items ManagedChildren() const;

    Insets padding;
};

}  // namespace ember
