#pragma once

#include "engine/widgets/LayoutGroup.h"

namespace ember {

/// Lays its children over one another, the last on top. One of no set size covers it; the rest are centred.
class Stack : public LayoutGroup {
public:
    bool YieldsToCode() const override { return true; }

    void Bind(Bindings& b) override;

protected:
    float ContentWidth(const Items& items) const override { return WidestOf(items); }
    float ContentHeight(const Items& items, float width) const override;
    void ArrangeContent(const Items& items, const Rect& area) const override;

private:
    Alignment horizontal = Alignment::Stretch;
    Alignment vertical = Alignment::Stretch;
};

}  // namespace ember
