#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "player/models/companions/CompanionCache.h"
#include "tables/shared/CompanionRows.h"

namespace ember::Player {

/// The player's demon growth of one kind (the demon deal, wing or ego); all reads are 0 before the server
/// has sent it.
template <class Record>
class DemonGrowthCache {
public:
    DemonGrowthCache() = default;
    explicit DemonGrowthCache(std::optional<Record> data) : _data(std::move(data)) {}

    const std::optional<Record>& Data() const { return _data; }
    int Grade() const { return _data ? _data->grade : 0; }
    int Level() const { return _data ? _data->level : 0; }
    int UsedCurrencyAmount() const { return _data ? _data->usedCurrencyAmount : 0; }
    int TotalCurrencyAmount() const { return _data ? _data->totalCurrencyAmount : 0; }

    void UpdateDData(const Record& dto) { _data = dto; }

private:
    std::optional<Record> _data;
};

/// The server takes the last step's cost and grants its reward like any other's: a demon growth is complete
/// only once its level lies past the steps of its grade.
inline bool IsDemonGrowthComplete(int level, std::size_t gradeStepCount) {
    return level >= 0 && static_cast<std::size_t>(level) >= gradeStepCount;
}

/// One step of a demon growth.
template <class Step>
class DemonStepCache {
public:
    explicit DemonStepCache(const Step& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int Grade() const { return _data->grade; }
    int Level() const { return _data->level; }
    int MaxLevel() const { return _data->maxLevel; }
    std::string Name() const { return companion_cache::TextOf(_data->lmk); }
    const std::vector<vantel::SoulEffectType>& MainEffectTypes() const { return _data->mainEffectTypes; }
    const std::vector<float>& MainEffectValues() const { return _data->mainEffectValues; }
    int UpgradeCostId() const { return _data->upgradeCostId; }
    int UpgradeCostAmount() const { return _data->upgradeCostAmount; }

protected:
    const Step& Row() const { return *_data; }

private:
    const Step* _data;
};

}  // namespace ember::Player
