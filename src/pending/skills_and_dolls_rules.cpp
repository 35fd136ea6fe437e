/*
 * Adds skill stones to the player's records and keeps the skill and doll stat rules free of
 * effect. Each accessor gets its rule class through Rule. AddSkillStone is the one method that
 * changes data; the stat updates have empty bodies.
 */
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/skill_stones/SkillStoneCollectionRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillRules.h"

namespace ember {

SkillArousalRules& PlayerState::SkillArousal() {
    return Rule<SkillArousalRules>();
}

void SkillArousalRules::UpdateSkillStat() {}

SkillStoneRules& PlayerState::SkillStones() {
    return Rule<SkillStoneRules>();
}

// Each call makes a new entry, so two stones with the same stoneId stay separate under different
// keys. The entry is added before the save is requested, so the request covers it.
void SkillStoneRules::AddSkillStone(int64_t stoneId) {
    // The key comes from the item rules' saved counter, the same source AddEquipment draws on, so
    // stones and equipment share one run of keys.
    const int64_t dbKey = state.Items().IncreaseSavedDBKey();
    // DBKey inside the entry repeats the map key, and the two must stay equal so that a stone
    // still knows its own place in the map.
    records.skillStoneMap.Add(dbKey, {.DBKey = dbKey, .StoneId = stoneId});
    services.Save(LocalSaveDataType::SKILL_STONE);
}

void SkillStoneRules::UpdateSkillStoneStat() {}

SkillStoneCollectionRules& PlayerState::SkillStoneCollection() {
    return Rule<SkillStoneCollectionRules>();
}

void SkillStoneCollectionRules::UpdateSkillStoneCollectionStat() {}

DollRules& PlayerState::Dolls() {
    return Rule<DollRules>();
}

void DollRules::UpdateDollStat() {}

DollCollectionRules& PlayerState::DollCollection() {
    return Rule<DollCollectionRules>();
}

void DollCollectionRules::UpdateDollCollectionStat() {}

BossDollRules& PlayerState::BossDolls() {
    return Rule<BossDollRules>();
}

void BossDollRules::UpdateBossDollTotalStat() {}

SkillRules& PlayerState::Skills() {
    return Rule<SkillRules>();
}

void SkillRules::OpenSkillSlotByLevel() {}

// No stats for any doll key or level: a loop over the result adds nothing, but taking its first
// element would be invalid.
std::vector<StatData> DollRules::GetEquipDollStat(int64_t, int) {
    return {};
}

}  // namespace ember
