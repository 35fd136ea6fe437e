#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonValue.h"
#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "tables/types/StatType.h"

namespace ember {

/// What the demon town adds to the player's stats: each building's level, the laboratory's research and the
/// golem's step. The server's records rebuild each source whole; another player's view fills them the same
/// way.
class DemonTownStatRules : public Rules {
public:
    using Rules::Rules;

    /// The holding effects and buffs of each building's current level.
    void UpdateDemonTownData(const std::vector<vantel::ServerDataBuilding>& buildings);
    /// The ability of each node's current level.
    void UpdateLaboratoryData(const std::vector<vantel::ServerDataLaboratory>& researches);
    /// The effects of the golem's step; none without a golem.
    void UpdateMagicLabData(const std::optional<vantel::DemonTownMagicLabGolemDto>& golemDto);
    void UpdateFromOpponentView(const JsonObject& view);

    double GetDemonTownStatValue(StatType type) const;
    double GetLaboratoryStatValue(StatType type) const;
    double GetGolemStatValue(StatType type) const;
    // Every stat that each source gives, in the order of `StatType`.
    std::vector<StatData> demonTownStatMap() const;
    std::vector<StatData> laboratoryStatMap() const;
    std::vector<StatData> golemStatMap() const;
};

}  // namespace ember
