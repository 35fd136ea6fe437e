#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/models/orbs/OrbCache.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "tables/shared/EgoRows.h"

namespace ember::Player {

/// One kind of ego: its row, the server's record once the player holds it, and the equip record while it is
/// worn. An empty cache, without a row, is a screen's placeholder.
class EgoCache : public OrbSlots {
public:
    EgoCache() : OrbSlots(0) {}
    explicit EgoCache(const vantel::EgoData& data) : OrbSlots(data.orbCount), _data(&data) {}

    int Id() const { return _data ? _data->id : 0; }
    int Grade() const { return _data ? _data->grade : 0; }
    bool IsLock() const { return _data && _data->isLock; }
    std::string Name() const;
    std::string ObtainedName() const;
    std::string ResName() const;
    std::string PrefabResName() const;

    int Level() const { return _serverData ? _serverData->level : 0; }
    int Count() const { return _serverData ? _serverData->count : 0; }
    bool HasEgo() const { return _serverData.has_value(); }
    bool IsEquip() const { return _equipData.has_value(); }
    bool IsEmpty() const { return _data == nullptr; }
    /// Its open time, compared as written with the server's Korean time; none means always open.
    bool IsOpen() const;

    void UpdateServerData(const vantel::EgoDto& dto) { _serverData = dto; }
    void UpdateEquipData(const std::optional<vantel::EgoDto>& dto) { _equipData = dto; }

private:
    const vantel::EgoData* _data = nullptr;
    std::optional<vantel::EgoDto> _serverData;
    std::optional<vantel::EgoDto> _equipData;
};

/// One level of a ego.
class EgoUpgradeCache {
public:
    explicit EgoUpgradeCache(const vantel::EgoUpgradeData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int EgoId() const { return _data->egoId; }
    int Level() const { return _data->level; }
    int UpgradeCount() const { return _data->upgradeCount; }
    int SoulSkillId() const { return _data->soulSkillId; }
    /// The ego's skill at this level, from the companions' skill table; null for none.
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
    const vantel::EgoUpgradeData* _data;
};

/// The player's demon ego; all reads are 0 before the server has sent it.
class DemonEgoCache {
public:
    DemonEgoCache() = default;
    explicit DemonEgoCache(std::optional<vantel::DemonEgoDto> data) : _data(std::move(data)) {}

    const std::optional<vantel::DemonEgoDto>& Data() const { return _data; }
    bool HasDemonEgo() const { return _data.has_value(); }
    int Grade() const { return _data ? _data->grade : 0; }
    int Level() const { return _data ? _data->level : 0; }
    int UsedCurrencyAmount() const { return _data ? _data->usedCurrencyAmount : 0; }
    int TotalCurrencyAmount() const { return _data ? _data->totalCurrencyAmount : 0; }

    void UpdateDData(const vantel::DemonEgoDto& dto) { _data = dto; }

private:
    std::optional<vantel::DemonEgoDto> _data;
};

/// One step of the demon ego.
class DemonEgoUpgradeCache {
public:
    explicit DemonEgoUpgradeCache(const vantel::DemonEgoData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int Grade() const { return _data->grade; }
    int Level() const { return _data->level; }
    int MaxLevel() const { return _data->maxLevel; }
    int RewardEgoId() const { return _data->rewardEgoId; }
    std::string Name() const;
    const std::vector<vantel::SoulEffectType>& MainEffectTypes() const { return _data->mainEffectTypes; }
    const std::vector<float>& MainEffectValues() const { return _data->mainEffectValues; }
    int UpgradeCostId() const { return _data->upgradeCostId; }
    int UpgradeCostAmount() const { return _data->upgradeCostAmount; }

private:
    const vantel::DemonEgoData* _data;
};

}  // namespace ember::Player
