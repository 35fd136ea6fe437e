#pragma once

#include <vector>

#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"
#include "tables/types/StatType.h"

namespace ember {

/// What the companions that the server holds add to the player's stats: souls, wings, egos, the hidden
/// temple, carriages, special looks and beast demons. The server's answers fill their stat sources; these
/// only read them, so a player who has none of them reads 0 everywhere.
class ServerCompanionRules : public Rules {
public:
    using Rules::Rules;

    double GetSoulStatValue(StatType type) const;
    double GetWinStatValue(StatType type) const;
    double GetEgoStatValue(StatType type) const;
    double GetHiddenTempleStatValue(StatType type) const;
    double GetCarriageStatValue(StatType type) const;
    double GetSpecialAppearanceStatValue(StatType type) const;
    double GetBeastDemonStatValue(StatType type) const;
    // Every stat that each source gives, in the order of `StatType`.
    std::vector<StatData> soulStatMap() const;
    std::vector<StatData> wingStatMap() const;
    std::vector<StatData> egoStatMap() const;
    std::vector<StatData> hiddenTempleStatMap() const;
    std::vector<StatData> carriageStatMap() const;
    std::vector<StatData> specialAppearanceStatMap() const;
    std::vector<StatData> beastDemonStatMap() const;

private:
    double ValueOf(StatSource source, StatType type) const;
};

}  // namespace ember
