#pragma once

#include <map>
#include <vector>

#include "engine/base/Resettable.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/ShockTroopRows.h"

namespace ember::Player {

/// The shock troops' side of the player, as far as the world has troops: the mark table by layer, from which
/// every troop's mark is drawn, whoever owns the troop. A mark unit names its picture by `markId` and its
/// colour by `colorId`, the position of a row in the `Color` list.
class ShockTroop {
public:
    using MarkMap = std::map<vantel::GuildMarkType, std::vector<vantel::ShockTroopsMarkData>>;

    static inline Resettable<MarkMap> ShockTroopMarkMap;

    /// Replaces the map: each row of the shared mark table, in table order, joins the list of its type.
    static void SetShockTroopMarkData();
    /// The colour row at a unit's `colorId`; null outside the list.
    static const vantel::ShockTroopsMarkData* ColorAt(int colorId);
};

}  // namespace ember::Player
