/*
 * Stores the skills, skill bars and skill stones of a player. After a load the skill bars are
 * tidied, so that code reading a slot can rely on an empty one being blank in all its fields.
 */
#include "player/records/SkillRecords.h"

namespace ember {

void UserSkillInfo::Describe(Fields& f) {
    f("SkillId", SkillId);
    f("Level", Level);
    f("Count", Count);
    f("Arousal", Arousal);
    f("SkillStoneDBKey", SkillStoneDBKey);
}

void UserEquippedSkillInfo::Describe(Fields& f) {
    f("SkillId", SkillId);
    f("Index", Index);
    f("IsAuto", IsAuto);
    f("RemainCooltime", RemainCooltime);
    f("SkillDelayTime", SkillDelayTime);
}

// Any one of these four is enough; with tab 0 and three empty maps the record counts as holding no
// data.
bool UserSkillSaveData::IsValidData() const {
    return !skillMap.empty() || curEquippedSkillTabIndex != 0 || !savedEquippedSkillMap.empty() ||
           !skillAutoMap.empty();
}

// A slot without a skill may still carry other stored values. One with SkillId 0, Index 3 and
// IsAuto true becomes all zeros and false, while filled slots, their order and the length of each
// bar stay as they were.
void UserSkillSaveData::AfterLoad() {
    for (auto& [tab, slots] : savedEquippedSkillMap) {
        std::ranges::replace_if(slots, &UserEquippedSkillInfo::IsEmpty, UserEquippedSkillInfo());
    }
}

void UserSkillSaveData::Describe(Fields& f) {
    f.Required("SkillMap", skillMap);
    f("EquippedSkillTabIndex", curEquippedSkillTabIndex);
    f("EquippedSkillsMap", savedEquippedSkillMap);
    f("DefensePvpTabIndex", curDefensePvpTabIndex);
    f("SkillAutoMap", skillAutoMap);
}

void UserSkillStoneData::Describe(Fields& f) {
    f("DBKey", DBKey);
    f("StoneId", StoneId);
    f("IsLocked", IsLocked);
}

void UserSkillStoneCollectionData::Describe(Fields& f) {
    f("SkillStoneId", SkillStoneId);
    f("CurLevel", CurLevel);
    f("CurExp", CurExp);
}

void UserSkillStonePresetData::Describe(Fields& f) {
    f("Index", Index);
    f("Name", Name);
    f("PresetMap", PresetMap);
}

}  // namespace ember
