#pragma once

#include "engine/json/JsonValue.h"
#include "player/PlayerState.h"
#include "player/stats/StatMap.h"
#include "tables/types/StatType.h"

namespace ember {

/// A snapshot of one player from the server, for a profile or for one side of a fight between players. It has
/// the same records and rules as the player who is playing, but nothing runs on it unless it is called.
class EnemyInfoManager : public PlayerState {
public:
    /// Which side of a fight a view is loaded for: only the other side's power is counted again at the end.
    enum class Side {
        OWN,
        OTHER
    };

    EnemyInfoManager();

    /// Fills the snapshot from another player's view: the saved records under "data", whole or as Base64 of
    /// their GZip, then the skill tabs, the battle stats and the companions that the server holds. False when
    /// the view has no records or they did not all load; the snapshot then stays uninitialised, and no fight
    /// may start on it.
    bool LoadOpponentView(const JsonObject& view, Side side);

    // The sheet's hidden stats: no source of another player fills them, so they take nothing and read 0.
    const StatMap& hiddenStatMap() const;
    void SetHiddenStat(StatType type, double value);
    double GetHiddenStat(StatType type) const;
};

}  // namespace ember
