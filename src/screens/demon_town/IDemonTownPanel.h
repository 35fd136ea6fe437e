#pragma once

#include "tables/types/DemonTownBuildingType.h"

namespace ember {

/// A building's own panel inside the demon town, shown in place of the map. The town finds these among its
/// children and keeps one for each building type; the back key closes the one in front.
class IDemonTownPanel {
public:
    virtual ~IDemonTownPanel() = default;

    /// The building type under which the town keeps this panel.
    virtual DemonTownBuildingType TargetContentType() const = 0;
    /// The building of the last `Show`.
    virtual int TargetBuildingId() const = 0;

    /// Brings the panel up for that building and starts loading what it needs; the caller does not wait.
    virtual void Show(int buildingId) = 0;
    virtual void Hide() = 0;
    /// Hides the panel and returns to the map; a panel with content of its own leaves the town with no
    /// building in front.
    virtual void Close() = 0;
    /// Draws the panel again from the models.
    virtual void SetUI() = 0;
    /// Draws the panel in front again after any change of the state, keeping what the player chose there.
    /// The town calls it from its own redraw; a panel without content has nothing to follow.
    virtual void Redraw() {}
    virtual void OnReset() = 0;
};

}  // namespace ember
