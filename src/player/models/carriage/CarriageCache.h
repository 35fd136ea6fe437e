#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/models/orbs/OrbCache.h"
#include "sdk/cloud/carriage/CarriageRecords.h"
#include "tables/shared/CarriageRows.h"

namespace ember::Player {

/// One kind of carriage: its row, the server's record once the player holds it, and the equip record while it
/// is worn. An empty cache, without a row, is a screen's placeholder.
class CarriageCache : public OrbSlots {
public:
    CarriageCache() : OrbSlots(0) {}
    explicit CarriageCache(const vantel::CarriageData& data) : OrbSlots(data.orbCount), _data(&data) {}

    int Id() const { return _data ? _data->id : 0; }
    int Grade() const { return _data ? _data->grade : 0; }
    bool IsLock() const { return _data && _data->isLock; }
    std::string Name() const;
    std::string ObtainedName() const;
    std::string ResName() const;
    std::string PrefabResName() const;

    int Level() const { return _serverData ? _serverData->level : 0; }
    int Count() const { return _serverData ? _serverData->count : 0; }
    bool HasCarriage() const { return _serverData.has_value(); }
    bool IsEquip() const { return _equipData.has_value(); }
    bool IsEmpty() const { return _data == nullptr; }
    /// Its open time, compared as written with the server's Korean time; none means always open.
    bool IsOpen() const;

    void UpdateServerData(const vantel::CarriageDto& dto) { _serverData = dto; }
    void UpdateEquipData(const std::optional<vantel::CarriageDto>& dto) { _equipData = dto; }

private:
    const vantel::CarriageData* _data = nullptr;
    std::optional<vantel::CarriageDto> _serverData;
    std::optional<vantel::CarriageDto> _equipData;
};

/// One level of a carriage.
class CarriageUpgradeCache {
public:
    explicit CarriageUpgradeCache(const vantel::CarriageUpgradeData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int CarriageId() const { return _data->carriageId; }
    int Level() const { return _data->level; }
    int UpgradeCount() const { return _data->upgradeCount; }
    int CarriageSkillId() const { return _data->carriageSkillId; }
    /// The carriage's skill at this level, from the companions' skill table; null for none.
    const vantel::SoulSkillData* SoulSkillData() const;
    std::string ResName() const;
    std::string PrefabResName() const;
    const std::vector<vantel::SoulEffectType>& HoldingEffecttTypes() const {
        return _data->holdingEffecttTypes;
    }
    const std::vector<float>& HoldingEffecttValues() const { return _data->holdingEffecttValues; }
    const std::vector<vantel::SoulEffectType>& EquipEffecttTypes() const { return _data->equipEffecttTypes; }
    const std::vector<float>& EquipEffecttValues() const { return _data->equipEffecttValues; }
    const std::vector<float>& SkillParams() const { return _data->skillParams; }

private:
    const vantel::CarriageUpgradeData* _data;
};

}  // namespace ember::Player
