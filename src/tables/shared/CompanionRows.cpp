/*
 * Describes to a Fields object the base types that companion rows share, along with demon grades,
 * skills and effect wording. The upgrade types form a chain in which each Describe calls its base
 * before adding its own members.
 */
#include "tables/shared/CompanionRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void CollectibleData::Describe(Fields& f) {
    f("id", id);
    f("grade", grade);
    f("lmk", lmk);
    f("memo", memo);
    f("obtainedLmk", obtainedLmk);
    f("openTime", openTime);
}

void CollectibleUpgradeData::Describe(Fields& f) {
    f("id", id);
    f("holdingEffecttTypes", holdingEffecttTypes);
    f("holdingEffecttValues", holdingEffecttValues);
    f("level", level);
    // A 5 in the row of level 3 means that five copies are needed to go from 3 to 4.
    f("upgradeCount", upgradeCount);
}

void CompanionUpgradeData::Describe(Fields& f) {
    CollectibleUpgradeData::Describe(f);
    f("equipEffecttTypes", equipEffecttTypes);
    f("equipEffecttValues", equipEffecttValues);
    f("skillParams", skillParams);
}

void DemonGradeData::Describe(Fields& f) {
    f("id", id);
    f("grade", grade);
    f("level", level);
    f("lmk", lmk);
    f("mainEffectTypes", mainEffectTypes);
    f("mainEffectValues", mainEffectValues);
    f("maxLevel", maxLevel);
    f("upgradeCostAmount", upgradeCostAmount);
    f("upgradeCostId", upgradeCostId);
}

void SoulSkillData::Describe(Fields& f) {
    f("id", id);
    f("coolTime", coolTime);
    // Index 0 is a real parameter, so a skill without a shown one needs a negative value.
    f("coolTimeIndex", coolTimeIndex);
    f("createDelay", createDelay);
    f("descLmk", descLmk);
    f("hasUpgradeData", hasUpgradeData);
    f("nameLmk", nameLmk);
    f("param0", param0);
    f("param1", param1);
    f("param2", param2);
    f("skillParams", skillParams);
    f("soulSkillType", soulSkillType);
    // With coolTime 10 and subCoolTime 8, the player reads 10 but waits 8.
    f("subCoolTime", subCoolTime);
    // Entry 0 belongs to level 0, so serving levels up to 10 takes 11 entries.
    f("upgradeParam", upgradeParam);
}

void SoulSkillUpgradeData::Describe(Fields& f) {
    f("coolTime", coolTime);
    f("level", level);
    f("skillParams", skillParams);
    f("skillType", skillType);
}

void SoulEffectData::Describe(Fields& f) {
    f("effectType", effectType);
    f("format", format);
    f("lmk", lmk);
    f("memo", memo);
}

}  // namespace ember::vantel
