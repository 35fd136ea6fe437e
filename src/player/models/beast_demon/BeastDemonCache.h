#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/models/orbs/OrbCache.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/ItemGrowthRows.h"

namespace ember::Player {

/// One beast demon kind (a catalogue cache), or one record the server holds (an owned cache): pieces carry a
/// count, and each whole beast demon is its own record, so a player may own several of one kind. An empty
/// cache, without a row, is a screen's placeholder.
class BeastDemonCache : public OrbSlots {
public:
    using AbilitySlot = vantel::BeastDemonawAkeningAbilitySlotDto;

    BeastDemonCache() : OrbSlots(0) {}
    explicit BeastDemonCache(const vantel::BeastDemonData& data);
    BeastDemonCache(const vantel::BeastDemonData& data, const vantel::BeastDemonDto& record);

    const vantel::BeastDemonData* Data() const { return _data; }
    const std::optional<vantel::BeastDemonDto>& ServerData() const { return _serverData; }

    int Id() const { return _data ? _data->id : 0; }
    int Grade() const { return _data ? _data->grade : 0; }
    bool IsLock() const { return _data && _data->isLock; }
    int ResId() const { return _data ? _data->resId : 0; }
    vantel::beastDemonType BeastDemonType() const {
        return _data ? _data->beastDemonType : vantel::beastDemonType::Undefined;
    }
    bool IsComplete() const { return BeastDemonType() == vantel::beastDemonType::CompleteItem; }
    std::string ResName() const;
    std::string PrefabResName() const;
    std::string Name() const;
    std::string ObtainedName() const;

    /// -1 without a record.
    int PkId() const { return _serverData ? _serverData->pkId : NO_PK_ID; }
    int StarGrade() const { return _serverData ? _serverData->starGrade : 0; }
    int Count() const { return _serverData ? _serverData->count : 0; }
    bool HasBeastDemon() const { return _serverData.has_value(); }
    bool IsEmpty() const { return _data == nullptr; }
    /// Its open time, compared as written with the server's Korean time; none means always open.
    bool IsOpen() const;
    bool IsEquip() const { return IsComplete() && _serverData && _serverData->isEquipped; }
    /// A preset names it, so it may not be spent.
    bool IsPresetEquip() const;
    int ReplaceCount() const { return _serverData.value().replaceCount; }
    /// The replacements still allowed, not below 0.
    int LimitReplaceCount() const;
    /// Empty without a record.
    const std::vector<AbilitySlot>& AwakeningAbilitySlot() const;
    /// The awakening slots and price of its grade; null when the table has none.
    const vantel::BeastDemonAwakeningData* AwakeningData() const;

    /// Takes the record, and the row that it names.
    void UpdateServerData(const vantel::BeastDemonDto& record);
    void UpdateEquipData(bool isEquipped);
    void UpdateReplaceCount(int addCount);
    /// Replaces the slot of that number and kind, or adds it; lost without a record.
    void UpdateAwakening(const AbilitySlot& slot, bool isExtraSlot, int slotNumber);

    static constexpr int NO_PK_ID = -1;

private:
    const vantel::BeastDemonData* _data = nullptr;
    std::optional<vantel::BeastDemonDto> _serverData;
};

/// One star grade of a beast demon kind.
class BeastDemonUpgradeCache {
public:
    explicit BeastDemonUpgradeCache(const vantel::BeastDemonUpgradeData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int BeastDemonId() const { return _data->beastDemonId; }
    int StarGrade() const { return _data->starGrade; }
    int UpgradePieceAmount() const { return _data->upgradePieceAmount; }
    int BeastDemonSkillId() const { return _data->skillId; }
    /// Null for a star grade without a skill.
    const vantel::SoulSkillData* SoulSkillData() const;
    const std::vector<float>& SkillParams() const { return _data->skillParams; }
    const std::vector<vantel::SoulEffectType>& EquipEffecttTypes() const { return _data->equipEffecttTypes; }
    const std::vector<float>& EquipEffecttValues() const { return _data->equipEffecttValues; }
    std::string ResName() const;
    std::string PrefabResName() const;

private:
    const vantel::BeastDemonUpgradeData* _data;
};

/// The recipe that crafts whole beast demons from one kind of pieces.
class BeastDemonPieceCraftCache {
public:
    explicit BeastDemonPieceCraftCache(const vantel::BeastDemonPieceCraftData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    int BeastDemonId() const { return _data->beastDemonId; }
    /// The pieces one craft uses.
    int UpgradePieceAmount() const { return _data->upgradePieceAmount; }
    int ObtainBeastDemonId() const { return _data->obtainBeastDemonId; }
    std::string ResName() const;
    std::string PrefabResName() const;

private:
    const vantel::BeastDemonPieceCraftData* _data;
};

/// The effects that an awakened ability of one element and grade can roll.
class AwakeningEffectCache {
public:
    explicit AwakeningEffectCache(const vantel::BeastDemonAwakeningEffectData& data) : _data(&data) {}

    int Id() const { return _data->elementType; }
    int Grade() const { return _data->grade; }
    const std::vector<vantel::SoulEffectType>& EffectTypes() const { return _data->effectTypes; }
    const std::vector<int>& Precision() const { return _data->precision; }
    const std::vector<float>& MinEffectValues() const { return _data->minEffectValues; }
    const std::vector<float>& maxEffectValues() const { return _data->maxEffectValues; }

private:
    const vantel::BeastDemonAwakeningEffectData* _data;
};

/// One promotion: of a beast demon of this grade and star grade, with the beast demons each material slot
/// consumes.
class BeastDemonPromoteCache {
public:
    explicit BeastDemonPromoteCache(const vantel::BeastDemonPromoteData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    vantel::PromoteType PromoteType() const { return _data->promoteType; }
    int Grade() const { return _data->grade; }
    int StarGrade() const { return _data->starGrade; }
    const std::vector<int>& PromotionMaterialGrades() const { return _data->promotionMaterialGrades; }
    const std::vector<int>& PromotionMaterialStarGrades() const { return _data->promotionMaterialStarGrades; }
    const std::vector<int>& PromotionMaterialAmounts() const { return _data->promotionMaterialAmounts; }

private:
    const vantel::BeastDemonPromoteData* _data;
};

/// The player's summon, awakening and bag counters.
class BeastDemonCharacterStatusCache {
public:
    BeastDemonCharacterStatusCache() = default;
    /// `expansions` prices the bag's steps: the bag is full grown when its step costs nothing.
    BeastDemonCharacterStatusCache(const vantel::BeastDemonCharacterStatus& data,
                                   const std::vector<vantel::BagExpansionData>& expansions);

    bool IsMax() const { return _isMax; }
    int SummonCount() const { return Read().summonCount; }
    int FixedSummonCount() const { return Read().fixedSummonCount; }
    int AwakeningCount() const { return Read().awakeningCount; }
    int FixedAwakeningCount() const { return Read().fixedAwakeningCount; }
    int DailyBasicSummonCount() const { return Read().dailyBasicSummonCount; }
    int DailyBasicSummonCountLimit() const { return Read().dailyBasicSummonCountLimit; }
    int BeastDemonCount() const { return Read().beastDemonCount; }
    int Capacity() const { return Read().capacity; }
    int BagId() const { return Read().bagId; }
    int LeftSummonCount() const;
    int LeftAwakeningCount() const;
    /// Below 0 when the bag holds more than its room.
    int LeftBagCapacities() const;
    bool CheckBagCapacityIsFull(int count) const { return LeftBagCapacities() < count; }
    void UpdateAwakeningCount(int awakeningCount);

private:
    /// Counters of a status without a record read as 0.
    const vantel::BeastDemonCharacterStatus& Read() const;

    std::optional<vantel::BeastDemonCharacterStatus> _data;
    bool _isMax = false;
};

}  // namespace ember::Player
