#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TextId.h"
#include "player/models/orbs/OrbCache.h"
#include "tables/shared/CompanionRows.h"

namespace ember::Player {

/// What the caches of a companion kind ask of it besides its rows.
namespace companion_cache {

std::string TextOf(TextId id);
/// An open time, compared as written with the server's Korean time; none means always open.
bool IsOpen(const std::string& openTime);
/// A skill from the companions' skill table; null for an id below 0.
const vantel::SoulSkillData* SkillOf(int skillId);
/// The icon of a companion, as `qx_{kind}_{id}`.
std::string ResNameOf(std::string_view kind, int id);
/// The model of a companion, as `{kind}_{id}`.
std::string PrefabResNameOf(std::string_view kind, int id);

}  // namespace companion_cache

/// A companion kind's table row with a lock that leaves it out of every list.
template <class Data>
concept LockableData = requires(const Data& data) { data.isLock; };

/// One kind of companion: its row, the server's record once the player holds it, and the equip record while
/// it is worn. An empty cache, without a row, is a screen's placeholder.
///
/// `Kind` names the row (`Data`), the record (`Record`), the level row (`Level`) and the word that sprite
/// and model names use (`NAME`); for the level row also its companion and skill fields (`LEVEL_OF`,
/// `SKILL_OF`).
template <class Kind>
class CompanionCache : public OrbSlots {
public:
    using Data = typename Kind::Data;
    using Record = typename Kind::Record;

    CompanionCache() : OrbSlots(0) {}
    explicit CompanionCache(const Data& data) : OrbSlots(data.orbCount), _data(&data) {}

    int Id() const { return _data ? _data->id : 0; }
    int Grade() const { return _data ? _data->grade : 0; }
    bool IsLock() const
        requires LockableData<Data>
    {
        return _data && _data->isLock;
    }
    std::string Name() const { return _data ? companion_cache::TextOf(_data->lmk) : std::string{}; }
    std::string ObtainedName() const {
        return _data ? companion_cache::TextOf(_data->obtainedLmk) : std::string{};
    }
    std::string ResName() const { return companion_cache::ResNameOf(Kind::NAME, Id()); }
    std::string PrefabResName() const { return companion_cache::PrefabResNameOf(Kind::NAME, Id()); }

    int Level() const { return _serverData ? _serverData->level : 0; }
    int Count() const { return _serverData ? _serverData->count : 0; }
    bool IsEquip() const { return _equipData.has_value(); }
    bool IsEmpty() const { return _data == nullptr; }
    /// The same as the kind's own `HasSoul`, `HasWing` and so on.
    bool IsHeld() const { return _serverData.has_value(); }
    /// Its open time, compared as written with the server's Korean time; none means always open.
    bool IsOpen() const { return !_data || companion_cache::IsOpen(_data->openTime); }

    void UpdateServerData(const Record& dto) { _serverData = dto; }
    void UpdateEquipData(const std::optional<Record>& dto) { _equipData = dto; }

private:
    const Data* _data = nullptr;
    std::optional<Record> _serverData;
    std::optional<Record> _equipData;
};

/// One level of a companion.
template <class Kind>
class CompanionUpgradeCache {
public:
    using LevelData = typename Kind::Level;

    explicit CompanionUpgradeCache(const LevelData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int Level() const { return _data->level; }
    int UpgradeCount() const { return _data->upgradeCount; }
    /// The companion's skill at this level, from the companions' skill table; null for none.
    const vantel::SoulSkillData* SoulSkillData() const { return companion_cache::SkillOf(SkillId()); }
    std::string ResName() const { return companion_cache::ResNameOf(Kind::NAME, CompanionId()); }
    std::string PrefabResName() const { return companion_cache::PrefabResNameOf(Kind::NAME, CompanionId()); }
    const std::vector<vantel::SoulEffectType>& HoldingEffecttTypes() const {
        return _data->holdingEffecttTypes;
    }
    const std::vector<float>& HoldingEffecttValues() const { return _data->holdingEffecttValues; }
    const std::vector<vantel::SoulEffectType>& EquipEffecttTypes() const { return _data->equipEffecttTypes; }
    const std::vector<float>& EquipEffecttValues() const { return _data->equipEffecttValues; }
    const std::vector<float>& SkillParams() const { return _data->skillParams; }

protected:
    int CompanionId() const { return _data->*Kind::LEVEL_OF; }
    int SkillId() const { return _data->*Kind::SKILL_OF; }

private:
    const LevelData* _data;
};

}  // namespace ember::Player
