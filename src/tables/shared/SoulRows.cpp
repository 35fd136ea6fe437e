/*
 * Binds the members of the soul rows to their JSON keys. All but the soul dungeon level extend a
 * base row, whose Describe runs first on the same Fields.
 */
#include "tables/shared/SoulRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SoulConstData::Describe(Fields& f) {
    ContentGate::Describe(f);
    f("adTryCount", adTryCount);
    f("dungeonCostId", dungeonCostId);
    f("freeTryCount", freeTryCount);
    f("soulResultTimeLimit", soulResultTimeLimit);
}

void SoulData::Describe(Fields& f) {
    CollectibleData::Describe(f);
    f("orbCount", orbCount);
}

void SoulUpgradeData::Describe(Fields& f) {
    CompanionUpgradeData::Describe(f);
    // soulId says which soul the level belongs to, since the rows of all souls have the same type.
    f("soulId", soulId);
    f("soulSkillId", soulSkillId);
}

void DemonDealData::Describe(Fields& f) {
    DemonGradeData::Describe(f);
    f("rewardSoulId", rewardSoulId);
}

void SoulTowerDungeonData::Describe(Fields& f) {
    f("id", id);
    f("mailBundleId", mailBundleId);
}

}  // namespace ember::vantel
