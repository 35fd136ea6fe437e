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

    /// Starts loading what the panel needs for that building, and brings it up once heard; the caller does
    /// not wait. A refused load leaves in front what was.
    virtual void Show(int buildingId) = 0;
    virtual void Hide() = 0;
    /// Returns to the map, which hides the panel once the map's load is heard; a panel with content of its
    /// own then leaves the town with no building in front. A refused load keeps the panel in front.
    virtual void Close() = 0;
    /// Draws the panel again from the models.
    virtual void SetUI() = 0;
    /// Draws the panel in front again after any change of the state, keeping what the player chose there.
    /// The town calls it from its own redraw; a panel without content has nothing to follow.
    virtual void Redraw() {}
    virtual void OnReset() = 0;
};

}  // namespace ember
