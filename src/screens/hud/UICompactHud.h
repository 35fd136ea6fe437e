#pragma once

#include "engine/scene/Component.h"

namespace ember {

class RectTransform;
class UISideButtonColumns;

/// Over a tab's view the battle area is short, and the quest bar under the effect icons would stand in front
/// of the fighters. There it moves up into the row of the event alarms and effect icons, between the two, and
/// goes back under them when the battle area grows again. The stage buttons beside the fight would cover the
/// monsters at the right, so they move up beside the monsters' gauge, in a row.
class UICompactHud : public Component {
public:
    void Bind(Bindings& b) override;

    bool IsCompact() const { return isCompact; }

private:
    void Update() override;
    void Place(bool compact);

    /// The battle area, whose height decides.
    Ref<RectTransform> Area;
    /// What moves: the quest bar with the training mission that stands in its place.
    Ref<Node> Quest;
    /// Where it stands in a tall battle area, and the row it joins in a short one.
    Ref<Node> WidePlace;
    Ref<Node> CompactRow;
    /// The room between the alarms and the effect icons, which the quest bar takes in a short area.
    Ref<Node> CompactSpacer;
    /// The stage buttons; where they stand beside the fight, and the gauge's row that they join in a short
    /// area. Each place bounds their columns: the gauge's row is low, so there they line up in a row.
    Ref<UISideButtonColumns> StageButtons;
    Ref<RectTransform> StageWidePlace;
    Ref<RectTransform> StageCompactRow;
    /// A battle area at least this high keeps the quest bar in its own line.
    float CompactBelow = 0;

    bool isCompact = false;
    bool isPlaced = false;
};

}  // namespace ember
