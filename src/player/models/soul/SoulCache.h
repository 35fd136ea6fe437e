#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/models/orbs/OrbCache.h"
#include "sdk/cloud/soul/SoulRecords.h"
#include "tables/shared/SoulRows.h"

namespace ember::Player {

/// One kind of soul: its row, the server's record once the player holds it, and the equip record while it is
/// worn. An empty cache, without a row, is a screen's placeholder.
class SoulCache : public OrbSlots {
public:
    SoulCache() : OrbSlots(0) {}
    explicit SoulCache(const vantel::SoulData& data) : OrbSlots(data.orbCount), _data(&data) {}

    int Id() const { return _data ? _data->id : 0; }
    int Grade() const { return _data ? _data->grade : 0; }
    std::string Name() const;
    std::string ObtainedName() const;
    std::string ResName() const;
    std::string DetailResName() const;
    std::string PrefabResName() const;

    int Level() const { return _serverData ? _serverData->level : 0; }
    int Count() const { return _serverData ? _serverData->count : 0; }
    bool HasSoul() const { return _serverData.has_value(); }
    bool IsEquip() const { return _equipData.has_value(); }
    bool IsEmpty() const { return _data == nullptr; }
    /// Its open time, compared as written with the server's Korean time; none means always open.
    bool IsOpen() const;

    void UpdateServerData(const vantel::SoulDto& dto) { _serverData = dto; }
    void UpdateEquipData(const std::optional<vantel::SoulDto>& dto) { _equipData = dto; }

private:
    const vantel::SoulData* _data = nullptr;
    std::optional<vantel::SoulDto> _serverData;
    std::optional<vantel::SoulDto> _equipData;
};

/// One level of a soul.
class SoulUpgradeCache {
public:
    explicit SoulUpgradeCache(const vantel::SoulUpgradeData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int SoulId() const { return _data->soulId; }
    int Level() const { return _data->level; }
    int UpgradeCount() const { return _data->upgradeCount; }
    int SoulSkillId() const { return _data->soulSkillId; }
    /// The soul's skill at this level, from the companions' skill table; null for none.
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
    const vantel::SoulUpgradeData* _data;
};

/// The player's demon deal; all reads are 0 before the server has sent it.
class DemonDealCache {
public:
    DemonDealCache() = default;
    explicit DemonDealCache(std::optional<vantel::DemonDealDto> data) : _data(std::move(data)) {}

    const std::optional<vantel::DemonDealDto>& Data() const { return _data; }
    bool HasDemonDeal() const { return _data.has_value(); }
    int Grade() const { return _data ? _data->grade : 0; }
    int Level() const { return _data ? _data->level : 0; }
    int UsedCurrencyAmount() const { return _data ? _data->usedCurrencyAmount : 0; }
    int TotalCurrencyAmount() const { return _data ? _data->totalCurrencyAmount : 0; }

    void UpdateDData(const vantel::DemonDealDto& dto) { _data = dto; }

private:
    std::optional<vantel::DemonDealDto> _data;
};

/// One step of the demon deal.
class DemonDealUpgradeCache {
public:
    explicit DemonDealUpgradeCache(const vantel::DemonDealData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int Grade() const { return _data->grade; }
    int Level() const { return _data->level; }
    int MaxLevel() const { return _data->maxLevel; }
    int RewardSoulId() const { return _data->rewardSoulId; }
    std::string Name() const;
    const std::vector<vantel::SoulEffectType>& MainEffectTypes() const { return _data->mainEffectTypes; }
    const std::vector<float>& MainEffectValues() const { return _data->mainEffectValues; }
    int UpgradeCostId() const { return _data->upgradeCostId; }
    int UpgradeCostAmount() const { return _data->upgradeCostAmount; }

private:
    const vantel::DemonDealData* _data;
};

}  // namespace ember::Player
