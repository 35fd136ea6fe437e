#pragma once

#include <vector>

#include "engine/widgets/LayoutGroup.h"

namespace ember {

class RectTransform;

/// The side buttons beside the fight: top to bottom, and on into a further column where the room beside the
/// fight ends. So the one column of the empty tab turns into a few short ones over a tab's view, and the
/// buttons keep clear of the skill list below them.
class UISideButtonColumns : public LayoutGroup {
public:
    void Bind(Bindings& b) override;

protected:
    float ContentWidth(const Items& items) const override;
    float ContentHeight(const Items& items, float width) const override;
    void ArrangeContent(const Items& items, const Rect& area) const override;

private:
    /// The heights of the buttons of each column, at the width of the widest.
    std::vector<std::vector<float>> Columns(const Items& items, float cellWidth) const;
    /// The height that the room leaves inside its padding, as it was last laid out.
    float RoomHeight() const;

    /// The rectangle whose height bounds the columns.
    Ref<RectTransform> Room;
    float gap = 0;
};

}  // namespace ember
