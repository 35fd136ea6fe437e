#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"
#include "tables/shared/SpecialAppearanceRows.h"

namespace ember::Player {

/// One look of the character: its row, and the server's record once the player holds it.
class SpecialAppearanceCache {
public:
    SpecialAppearanceCache() = default;
    explicit SpecialAppearanceCache(const vantel::SpecialAppearanceData& data) : _data(&data) {}

    int Id() const { return _data ? _data->id : 0; }
    int Grade() const { return _data ? _data->grade : 0; }
    int AppearanceType() const { return _data ? _data->appearanceType : 0; }
    bool IsSpecialAppearance() const { return _data && _data->isSpecialAppearance; }
    /// Negative for a look with no way of being obtained to tell.
    int ObtainedLmk() const { return _data ? _data->obtainedLmk.value : -1; }
    std::string Name() const;
    std::string ObtainedName() const;
    std::string ResName() const;
    std::string SpecialResName() const;

    int Level() const { return _serverData ? _serverData->level : 0; }
    int Count() const { return _serverData ? _serverData->count : 0; }
    bool HasSpecialAppearance() const { return _serverData.has_value(); }
    bool IsEmpty() const { return _data == nullptr; }
    /// Its open time, compared as written with the server's Korean time; none means always open.
    bool IsOpen() const;

    void UpdateServerData(const vantel::SpecialAppearanceDto& dto) { _serverData = dto; }

private:
    const vantel::SpecialAppearanceData* _data = nullptr;
    std::optional<vantel::SpecialAppearanceDto> _serverData;
};

/// One level of a look, with the effects of holding it there.
class SpecialAppearanceUpgradeCache {
public:
    explicit SpecialAppearanceUpgradeCache(const vantel::SpecialAppearanceUpgradeData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int SpecialAppearanceId() const { return _data->appearanceId; }
    int Level() const { return _data->level; }
    int UpgradeCount() const { return _data->upgradeCount; }
    std::string ResName() const;
    std::string PrefabResName() const;
    const std::vector<vantel::SoulEffectType>& HoldingEffecttTypes() const {
        return _data->holdingEffecttTypes;
    }
    const std::vector<float>& HoldingEffecttValues() const { return _data->holdingEffecttValues; }

private:
    const vantel::SpecialAppearanceUpgradeData* _data;
};

}  // namespace ember::Player
