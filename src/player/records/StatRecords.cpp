/*
 * Stores the character's stats, presets, awakenings, abilities, traits and stat books, and readies
 * the stat record after a load by giving each awakening its full list of ability levels.
 */
#include "player/records/StatRecords.h"

namespace ember {

void StatPresetData::Describe(Fields& f) {
    f("N", N);
    f("S", S);
    f("D", D);
    f("L", L);
    f("A", A);
}

void UserAwakeData::Describe(Fields& f) {
    // Short keys have meaning only within their own record: "A" is the awakening here but agility
    // in a preset.
    f("T", Type);
    f("A", Awake);
    f("AL", AbilityLevels);
    f("AC", AbilityCandidateList);
}

void UserAbilityStatInfo::Describe(Fields& f) {
    f("StatId", StatId);
    f("IsLock", IsLock);
}

void UserStatInfo::Describe(Fields& f) {
    f("SavedDBKey", SavedDBKey);
    f("Level", Level);
    f("Exp", Exp);
    f("Promotion", Promotion);
    f("AppearanceType", AppearanceType);
    f("UserStr", UserStr);
    f("UserDex", UserDex);
    f("UserLuk", UserLuk);
    f("UserAgi", UserAgi);
    f("UserPower", UserPower);
    f("StatUpgradeMap", StatUpgradeMap);
    f("PresetList", PresetList);
    f("CharacterAwakeMap", CharacterAwakeMap);
}

// Level defaults to 0, so a record that was never filled, or was stored without a level, is told
// apart from a real character, which starts at 1.
bool UserStatSaveData::IsValidData() const {
    return userStatInfo.Level > 0;
}

// Lets all nine abilities be indexed. A list of six stored levels keeps them and gains three
// zeros; a longer one is cut to nine.
void UserStatSaveData::AfterLoad() {
    for (auto& [type, awakening] : userStatInfo.CharacterAwakeMap) {
        awakening.AbilityLevels.resize(UserAwakeData::ABILITY_COUNT);
    }
}

void UserStatSaveData::Describe(Fields& f) {
    f("UserStatInfo", userStatInfo);
    f.Required("AbilityMap", abilityMap);
}

void UserTraitData::Describe(Fields& f) {
    f("TraitLevelMap", TraitLevelMap);
}

void UserStatBookData::Describe(Fields& f) {
    f("Id", Id);
    f("Level", Level);
}

}  // namespace ember
