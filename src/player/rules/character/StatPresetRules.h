#pragma once

#include "player/records/StatRecords.h"
#include "player/rules/Rules.h"

namespace ember {

/// The spreads of stat points that the player has saved under a name. Of two with one name, the first counts.
class StatPresetRules : public Rules {
public:
    using Rules::Rules;

    static int GetMaxStatPresetDataCount();
    const std::vector<StatPresetData>& GetStatPresetDataList() const;
    std::optional<StatPresetData> GetStatPresetData(const std::string& presetName) const;

    /// Saves the current spread, unless the list is full.
    void AddStatPresetData(const std::string& titleStr);
    void RemoveStatPresetData(const std::string& presetName);

    /// Replaces the current spread, unless the preset needs more points than the level gives.
    void LoadStatPresetData(const std::string& presetName);

private:
    // Where a snapshot differs.
    int SpareRoom() const { return services.IsSnapshot() ? 1 : 0; }
};

}  // namespace ember
