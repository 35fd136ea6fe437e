/*
 * Names the columns of the tables for skills, their arousal stats, effects and skill stones.
 * SkillStoneCollectionInfoData lists the same columns after its leading id as the doll and rune
 * collection tables do: a stat with base and added value, then a reward and its count.
 */
#include "tables/rows/SkillRows.h"

#include "tables/format/Columns.h"

namespace ember {

// The ten arousal slots are separate numbered columns, so another slot means another name here.
TABLE_COLUMNS(SkillInfoData, Id, Name, Desc, SoundName, SoundDelayTime, IconResName, AniName, FxName,
              PlayFxOnce, Grade, SkillType, Range, MaxLevel, MaxArousal, AttackCount, ModDamage, AddModDamage,
              CreateDelay, DamageDelay, UseLifetime, EffectId1, EffectTime, CoolTime, KnockBackPower,
              CameraShakePower, ArousalType1, ArousalType2, ArousalType3, ArousalType4, ArousalType5,
              ArousalType6, ArousalType7, ArousalType8, ArousalType9, ArousalType10, MonsterEffectLevel)

TABLE_COLUMNS(SkillArousalStatInfoData, Id, Desc, ArousalEffectType, ArousalType, Level, EffectValue)

TABLE_COLUMNS(EffectInfoData, Id, Name, Desc, ResName, TriggerType, Value1, AddValue1, ModAddValue)

TABLE_COLUMNS(SkillStoneInfoData, Id, Name, Desc, GroupNo, Grade, SkillId, ResName, StoneType, EffectType1,
              EffectValue1, EffectType2, EffectValue2, IsEventItem)

TABLE_COLUMNS(SkillStoneCollectionInfoData, SkillStoneId, StatType, BaseStatValue, AddStatValue, RewardId,
              RewardCount)

}  // namespace ember
