#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/models/orbs/OrbCache.h"
#include "sdk/cloud/wing/WingRecords.h"
#include "tables/shared/WingRows.h"

namespace ember::Player {

/// One kind of wing: its row, the server's record once the player holds it, and the equip record while it is
/// worn. An empty cache, without a row, is a screen's placeholder.
class WingCache : public OrbSlots {
public:
    WingCache() : OrbSlots(0) {}
    explicit WingCache(const vantel::WingData& data) : OrbSlots(data.orbCount), _data(&data) {}

    int Id() const { return _data ? _data->id : 0; }
    int Grade() const { return _data ? _data->grade : 0; }
    bool IsLock() const { return _data && _data->isLock; }
    std::string Name() const;
    std::string ObtainedName() const;
    std::string ResName() const;
    std::string PrefabResName() const;

    int Level() const { return _serverData ? _serverData->level : 0; }
    int Count() const { return _serverData ? _serverData->count : 0; }
    bool HasWing() const { return _serverData.has_value(); }
    bool IsEquip() const { return _equipData.has_value(); }
    bool IsEmpty() const { return _data == nullptr; }
    /// Its open time, compared as written with the server's Korean time; none means always open.
    bool IsOpen() const;

    void UpdateServerData(const vantel::WingDto& dto) { _serverData = dto; }
    void UpdateEquipData(const std::optional<vantel::WingDto>& dto) { _equipData = dto; }

private:
    const vantel::WingData* _data = nullptr;
    std::optional<vantel::WingDto> _serverData;
    std::optional<vantel::WingDto> _equipData;
};

/// One level of a wing.
class WingUpgradeCache {
public:
    explicit WingUpgradeCache(const vantel::WingUpgradeData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int WingId() const { return _data->wingId; }
    int Level() const { return _data->level; }
    int UpgradeCount() const { return _data->upgradeCount; }
    int SoulSkillId() const { return _data->soulSkillId; }
    /// The wing's skill at this level, from the companions' skill table; null for none.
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
    const vantel::WingUpgradeData* _data;
};

/// The player's demon wing; all reads are 0 before the server has sent it.
class DemonWingCache {
public:
    DemonWingCache() = default;
    explicit DemonWingCache(std::optional<vantel::DemonWingDto> data) : _data(std::move(data)) {}

    const std::optional<vantel::DemonWingDto>& Data() const { return _data; }
    bool HasDemonWing() const { return _data.has_value(); }
    int Grade() const { return _data ? _data->grade : 0; }
    int Level() const { return _data ? _data->level : 0; }
    int UsedCurrencyAmount() const { return _data ? _data->usedCurrencyAmount : 0; }
    int TotalCurrencyAmount() const { return _data ? _data->totalCurrencyAmount : 0; }

    void UpdateDData(const vantel::DemonWingDto& dto) { _data = dto; }

private:
    std::optional<vantel::DemonWingDto> _data;
};

/// One step of the demon wing.
class DemonWingUpgradeCache {
public:
    explicit DemonWingUpgradeCache(const vantel::DemonWingData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int Grade() const { return _data->grade; }
    int Level() const { return _data->level; }
    int MaxLevel() const { return _data->maxLevel; }
    int RewardWingId() const { return _data->rewardWingId; }
    std::string Name() const;
    const std::vector<vantel::SoulEffectType>& MainEffectTypes() const { return _data->mainEffectTypes; }
    const std::vector<float>& MainEffectValues() const { return _data->mainEffectValues; }
    int UpgradeCostId() const { return _data->upgradeCostId; }
    int UpgradeCostAmount() const { return _data->upgradeCostAmount; }

private:
    const vantel::DemonWingData* _data;
};

}  // namespace ember::Player
