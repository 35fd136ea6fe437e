#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/ArousalStatType.h"
#include "tables/types/EffectTriggerType.h"
#include "tables/types/SkillStoneEffectType.h"
#include "tables/types/SkillStoneType.h"
#include "tables/types/SkillType.h"
#include "tables/types/StatType.h"

namespace ember {

/// A skill of the character, a piece of equipment, a skill stone or a monster. Times are in seconds.
struct SkillInfoData : ITableData<SkillInfoData> {
    int64_t Id = 0;
    TextId Name;
    TextId Desc;
    std::string SoundName;
    float SoundDelayTime = 0;
    std::string IconResName;
    std::string AniName;
    std::string FxName;
    bool PlayFxOnce = false;

    int Grade = 0;
    ember::SkillType SkillType{};
    int Range = 0;
    int MaxLevel = 0;
    int MaxArousal = 0;
    int AttackCount = 0;
    double ModDamage = 0;
    double AddModDamage = 0;
    float CreateDelay = 0;
    float DamageDelay = 0;
    int UseLifetime = 0;
    int64_t EffectId1 = 0;  // The effect that the skill applies.
    float EffectTime = 0;
    float CoolTime = 0;
    float KnockBackPower = 0;
    float CameraShakePower = 0;

    ArousalStatType ArousalType1{};  // What each awakening step unlocks.
    ArousalStatType ArousalType2{};
    ArousalStatType ArousalType3{};
    ArousalStatType ArousalType4{};
    ArousalStatType ArousalType5{};
    ArousalStatType ArousalType6{};
    ArousalStatType ArousalType7{};
    ArousalStatType ArousalType8{};
    ArousalStatType ArousalType9{};
    ArousalStatType ArousalType10{};

    int MonsterEffectLevel = 0;
};

/// The value of an awakening stat at one level.
struct SkillArousalStatInfoData : ITableData<SkillArousalStatInfoData> {
    int64_t Id = 0;
    TextId Desc;
    int64_t ArousalEffectType = 0;  // An `ArousalEffectType`.
    ArousalStatType ArousalType{};
    int Level = 0;
    double EffectValue = 0;
};

/// A buff or debuff that skills apply.
struct EffectInfoData : ITableData<EffectInfoData> {
    int64_t Id = 0;  // An `EffectType`.
    TextId Name;
    TextId Desc;
    std::string ResName;
    EffectTriggerType TriggerType{};
    double Value1 = 0;
    double AddValue1 = 0;
    double ModAddValue = 0;
};

/// A skill stone and its two effects.
struct SkillStoneInfoData : ITableData<SkillStoneInfoData> {
    int64_t Id = 0;
    TextId Name;
    TextId Desc;
    int GroupNo = 0;
    int Grade = 0;
    int64_t SkillId = 0;  // The skill that an attack stone fits.
    std::string ResName;
    SkillStoneType StoneType{};
    SkillStoneEffectType EffectType1{};
    double EffectValue1 = 0;
    SkillStoneEffectType EffectType2{};
    double EffectValue2 = 0;
    bool IsEventItem = false;
};

/// The collection bonus and reward of a skill stone.
struct SkillStoneCollectionInfoData : ITableData<SkillStoneCollectionInfoData> {
    int64_t SkillStoneId = 0;
    ember::StatType StatType{};
    double BaseStatValue = 0;
    double AddStatValue = 0;
    int64_t RewardId = 0;
    double RewardCount = 0;

    int64_t GetKey() const { return SkillStoneId; }
};

}  // namespace ember
